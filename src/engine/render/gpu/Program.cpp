/*
 * Compiles and links two shader stages, then looks up the listed uniforms once, so that callers
 * name them by their place in the list.
 */
#include "engine/render/gpu/Program.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The version must be the first line of a shader, so the sources and the defines must not
    // bring their own.
    const char* pieces[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    // The outcome is not asked for here: a stage that did not compile makes the link fail, which
    // the constructor checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
}

}  // namespace

Program::Program(Gpu& gpu, const std::string& defines, const char* vertex, const char* fragment,
                 std::initializer_list<const char*> uniforms)
    : _object(gpu, GlObject::Kind::Program) {
    const GLuint name = _object.Name();
    Attach(name, GL_VERTEX_SHADER, defines, vertex);
    Attach(name, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
        // _object is complete by now, so throwing still deletes the program.
        throw GpuError(std::string("The graphics driver refused a shader: ") + reason);
    }
    // An unused uniform gets -1, which keeps the later indices in step and which glUniform calls
    // ignore.
    for (const char* uniform : uniforms) _uniforms.push_back(glGetUniformLocation(name, uniform));
}

void Program::Use() const { glUseProgram(_object.Name()); }

}  // namespace Vorn
