/*
 * Ties a vertex buffer, an index buffer and the attribute layout into one vertex array. The layout
 * is set once; Fill can then replace the contents any number of times, as the buffer names stay
 * the same, and Draw needs only the array bound.
 */
#include "engine/render/gpu/VertexArray.h"

#include <GLES3/gl3.h>

namespace Vorn {

VertexArray::VertexArray(Gpu& gpu, std::size_t stride, std::initializer_list<Attribute> attributes)
    : _array(gpu, GlObject::Kind::VertexArray),
      _vertices(gpu, GlObject::Kind::Buffer),
      _indices(gpu, GlObject::Kind::Buffer) {
    glBindVertexArray(_array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // The array remembers this binding, so it has to be bound first. Fill and Draw rely on it for
    // the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const GLenum type = attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE;
        // Records the buffer now bound to GL_ARRAY_BUFFER. Without normalizing, a byte of 200
        // reaches the shader as 200.0.
        glVertexAttribPointer(location, attribute.count, type, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
        glEnableVertexAttribArray(location++);
    }
}

void VertexArray::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(_array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STATIC_DRAW);
}

void VertexArray::Draw(int firstIndex, int indexCount) const {
    glBindVertexArray(_array.Name());
    // GL wants an offset in bytes: starting at index 6 means 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Vorn
