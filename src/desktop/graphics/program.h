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

    /// Where a uniform is, -1 for one that the program lacks; for uniforms set in every draw, to spare the lookup.
    GLint Location(std::string_view uniform);
    static void Set(GLint location, float value) { glUniform1f(location, value); }
    static void Set(GLint location, const engine::Vec4& value) { glUniform4fv(location, 1, &value.x); }
    static void Set(GLint location, const glm::mat3& value) { glUniformMatrix3fv(location, 1, GL_FALSE, &value[0].x); }
    static void Set(GLint location, const engine::Mat4& value) {
        glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
    }

private:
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
    /// Whether that variant has been built.
    bool Has(const std::string& name, const std::vector<std::string>& keywords = {}) const {
        return _built.contains(KeyOf(name, keywords));
    }

private:
    static std::string KeyOf(const std::string& name, const std::vector<std::string>& keywords);

    std::map<std::string, Program> _built;
};

inline engine::Vec3 Rgb(const engine::Color& color) {
    return {color.r, color.g, color.b};
}

} // namespace quendrix::desktop
