#pragma once
// A linked GLSL program. Location() asks the driver each call: look uniforms up once after Build.

#include "platform/core/Math.h"

#include "platform/render/gl/GlApi.h"

#include <string>
#include <string_view>

namespace zk::gl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs the compiler's text with `name` and returns false.
    bool Build(std::string_view name, const std::string& vertex, const std::string& fragment);
    void Use() const { glUseProgram(_program); }
    GLint Location(const char* uniform) const { return glGetUniformLocation(_program, uniform); }
    GLuint Id() const { return _program; }

private:
    GLuint _program = 0;
};

} // namespace zk::gl
