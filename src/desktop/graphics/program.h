#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/graphics/gl_object.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace quendrix::desktop {

/// A linked shader. Uniforms are set on the program in use; names that it lacks are ignored.
class Program {
public:
    /// Builds assets/shaders/<name>.comp, or else <name>.vert with <name>.frag. Throws with the compiler's message.
    Program(const std::string& name, const std::vector<std::string>& keywords);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Program& Use();

    void Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(std::string_view uniform, const engine::Vec2& value) { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const engine::Vec3& value) { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const engine::Vec4& value) { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const glm::mat3& value);
    void Set(std::string_view uniform, const engine::Mat4& value);
    void Set(std::string_view uniform, const std::vector<float>& values);
    void SetStorage(const std::string& block, GLuint buffer) const;

private:
    GLint Location(std::string_view uniform);

    GLuint _name = glCreateProgram();
    std::map<std::string, GLint, std::less<>> _locations;
};

/// Builds each variant of a shader when it is first asked for.
class Programs {
public:
    /// Also puts the program in use.
    Program& Use(const std::string& name, const std::vector<std::string>& keywords = {});
    /// The variants built so far.
    size_t Built() const { return _built.size(); }

private:
    std::map<std::string, Program> _built;
};

inline engine::Vec3 Rgb(const engine::Color& color) {
    return {color.r, color.g, color.b};
}

} // namespace quendrix::desktop
