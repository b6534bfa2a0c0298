/*
 * Turns GLSL text into a linked program that replaces the current one only on success. Build
 * compiles the vertex stage, then the fragment stage if that worked, and links both. A failed
 * rebuild therefore leaves the earlier program usable, and each failure path deletes what it had
 * created.
 */
#include "platform/render/gl/GlProgram.h"

#include "platform/core/Log.h"

#include <vector>

namespace zk::gl {
namespace {

GLuint Compile(std::string_view name, GLenum type, const std::string& source)
{
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte is allocated, so a driver that reports a log length of 0 still
        // yields a terminated, empty string.
        std::vector<char> log(size_t(len > 0 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error("Renderer: " + std::string(name) + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                   " shader does not compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

GlProgram::~GlProgram()
{
    if (_program)
        glDeleteProgram(_program);
}

bool GlProgram::Build(std::string_view name, const std::string& vertex, const std::string& fragment)
{
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragment) : 0;
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // A shader deleted while attached is only marked; GL frees it together with the program,
    // including when the link fails below.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(size_t(len > 0 ? len : 1));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        Log::Error("Renderer: " + std::string(name) + " program does not link: " + log.data());
        glDeleteProgram(p);
        return false;
    }
    // The old program goes only now that its successor has linked. Uniform locations taken from it
    // must be looked up again.
    if (_program)
        glDeleteProgram(_program);
    _program = p;
    return true;
}

} // namespace zk::gl
