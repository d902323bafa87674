/*
 * Makes and deletes GL names of every Kind through one pair of functions, and keeps the living
 * ones listed in the GlObjects that the Gpu holds. A GlObject strikes its own name off that list
 * when it ends, and GlObjects deletes whatever is left.
 */
#include "engine/render/gpu/GlObject.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

struct Functions {
    void (*make)(GLsizei, GLuint*);
    void (*remove)(GLsizei, const GLuint*);
};

Functions FunctionsOf(GlObject::Kind kind) {
    using enum GlObject::Kind;
    switch (kind) {
        case Texture: return {glGenTextures, glDeleteTextures};
        case Buffer: return {glGenBuffers, glDeleteBuffers};
        case VertexArray: return {glGenVertexArrays, glDeleteVertexArrays};
        case Framebuffer: return {glGenFramebuffers, glDeleteFramebuffers};
        case Renderbuffer: return {glGenRenderbuffers, glDeleteRenderbuffers};
        case Program: break;
    }
    // Programs are made singly and by return value, so these give them the shape of the other
    // calls.
    return {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
            [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }};
}

}  // namespace

GlObject::GlObject(Gpu& gpu, Kind kind) : _owner(gpu._objects), _kind(kind) {
    FunctionsOf(kind).make(1, &_name);
    gpu._objects->_names.emplace(kind, _name);
}

GlObject::~GlObject() {
    const auto owner = _owner.lock();
    // The list has ended and deleted this name with it.
    if (!owner) return;
    // Left in the list, the name would be deleted again later, when GL may have given it to
    // something else.
    owner->_names.erase({_kind, _name});
    FunctionsOf(_kind).remove(1, &_name);
}

GlObjects::~GlObjects() {
    for (const auto& [kind, name] : _names) FunctionsOf(kind).remove(1, &name);
}

}  // namespace Vorn
