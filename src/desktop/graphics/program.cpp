/*
 * Turns shader source into linked OpenGL ES programs and hands out one for each name and list of
 * keywords. `Programs::Use` looks a variant up by its key; on a miss the `Program` constructor
 * puts a preamble before each stage's source, compiles, links, and throws if either fails. The
 * `Set` overloads write to whichever program is in use, so `Use` has to come before them, and they
 * find their uniforms through the cache in `Location`.
 */
#include "desktop/graphics/program.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace quendrix::desktop {
namespace {

/// The file with each of its `#include "file"` lines replaced by that file.
std::string ReadSource(const std::string& file) {
    constexpr std::string_view kInclude = "#include \"";
    std::string source = engine::Assets::Text("shaders/" + file);
    // The nested call gives text already expanded, so resuming at the same place finds only what
    // follows. With `#include "a.glsl"` at 0, `start` is 10 and `end` 16, and 17 characters are
    // replaced. Files must not include one another in a circle.
    for (size_t at = source.find(kInclude); at != std::string::npos; at = source.find(kInclude, at)) {
        const size_t start = at + kInclude.size();
        const size_t end = source.find('"', start);
        source.replace(at, end + 1 - at, ReadSource(source.substr(start, end - start)));
    }
    return source;
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& preamble) {
    const std::string source = preamble + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on until its program goes.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        std::array<char, 2048> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("The shader {} does not compile: {}", file, message.data()));
    }
}

} // namespace

Program::Program(const std::string& name, const std::vector<std::string>& keywords) {
    // GLSL wants `#version` ahead of everything else, so shader files carry none of their own, and
    // the keywords are defined before any `#ifdef` in them is read.
    std::string preamble = "#version 310 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (const std::string& keyword : keywords) {
        preamble += fmt::format("#define {}\n", keyword);
    }
    if (engine::Assets::Exists(fmt::format("shaders/{}.comp", name))) {
        AttachStage(_name, GL_COMPUTE_SHADER, name + ".comp", preamble);
    } else {
        AttachStage(_name, GL_VERTEX_SHADER, name + ".vert", preamble);
        AttachStage(_name, GL_FRAGMENT_SHADER, name + ".frag", preamble);
    }
    glLinkProgram(_name);

    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        std::array<char, 2048> message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("The shader {} does not link: {}", name, message.data()));
    }
}

Program& Program::Use() {
    glUseProgram(_name);
    return *this;
}

void Program::Set(std::string_view uniform, const glm::mat3& value) {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, const engine::Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, const std::vector<float>& values) {
    glUniform1fv(Location(uniform), static_cast<GLsizei>(values.size()), values.data());
}

void Program::SetStorage(const std::string& block, GLuint buffer) const {
    const GLuint index = glGetProgramResourceIndex(_name, GL_SHADER_STORAGE_BLOCK, block.c_str());
    // The linker also drops a block that the shader never uses, so this is no error.
    if (index == GL_INVALID_INDEX) {
        return;
    }
    // The binding point comes from the shader's own layout. It belongs to the context, not the
    // program, so another program's buffer at the same number replaces this one.
    const GLenum property = GL_BUFFER_BINDING;
    GLint binding = 0;
    glGetProgramResourceiv(_name, GL_SHADER_STORAGE_BLOCK, index, 1, &property, 1, nullptr, &binding);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, buffer);
}

GLint Program::Location(std::string_view uniform) {
    auto found = _locations.find(uniform);
    if (found == _locations.end()) {
        const std::string name(uniform);
        // A -1 is kept too, so a missing uniform is asked for only once. The string is made only
        // on a miss, for its closing null.
        found = _locations.emplace(name, glGetUniformLocation(_name, name.c_str())).first;
    }
    return found->second;
}

Program& Programs::Use(const std::string& name, const std::vector<std::string>& keywords) {
    // The program is built in place, and only if the key is new. Map nodes never move, so
    // references given out earlier stay valid.
    return _built.try_emplace(KeyOf(name, keywords), name, keywords).first->second.Use();
}

std::string Programs::KeyOf(const std::string& name, const std::vector<std::string>& keywords) {
    std::string key = name;
    for (const std::string& keyword : keywords) {
        // Order counts: A then B gives another key, and another program, than B then A.
        key += ' ' + keyword;
    }
    return key;
}

} // namespace quendrix::desktop
