/*
 * Ties a graphics library object's name to the lifetime of a C++ object. A context that knows the
 * name must be current both when it is made and when it is destroyed. Copying is barred, and with
 * it moving, since two owners would delete one name twice.
 */
#pragma once

#include <GLES3/gl31.h>

namespace quendrix::desktop {

/// Owns one name of the graphics library.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    ~GlObject() { Delete(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint operator*() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

} // namespace quendrix::desktop
