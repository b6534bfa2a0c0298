/*
 * Gives each mesh a vertex array with its own vertex and index buffers on first request, then
 * finds it again by mesh id. An entry does not keep its mesh alive, so Sweep has to run to release
 * the GL objects of meshes that are gone. Creating and freeing both need the GL context current,
 * destruction included.
 */
#include "platform/render/gl/GlMeshCache.h"

#include "platform/render/FramePlan.h"

#include <cstddef>

namespace zk::gl {

GlMeshCache::~GlMeshCache()
{
    for (auto& [id, e] : _entries)
        Free(e);
}

void GlMeshCache::Free(Entry& e)
{
    glDeleteVertexArrays(1, &e.Vao);
    glDeleteBuffers(1, &e.Vbo);
    glDeleteBuffers(1, &e.Ibo);
}

GLuint GlMeshCache::Get(const MeshPtr& mesh)
{
    auto it = _entries.find(mesh->Id());
    // A hit returns without uploading, so vertices changed under the same id would not reach the
    // GPU.
    if (it != _entries.end())
        return it->second.Vao;
    Entry e;
    e.Source = mesh;
    glGenVertexArrays(1, &e.Vao);
    glGenBuffers(1, &e.Vbo);
    glGenBuffers(1, &e.Ibo);
    glBindVertexArray(e.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.Vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->Vertices().size() * sizeof(MeshVertex)), mesh->Vertices().data(),
                 GL_STATIC_DRAW);
    // Attribute pointers record the array buffer bound at the time of the call, so the vertex
    // buffer must be bound before this; the instance buffer is left bound afterwards.
    BindVertexLayout(_instanceBuffer);
    // The index buffer binding belongs to the vertex array, so it is made before that is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.Ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->Indices().size() * sizeof(uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    _entries.emplace(mesh->Id(), e);
    return e.Vao;
}

void GlMeshCache::BindVertexLayout(GLuint instanceBuffer)
{
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, Position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, Normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, Uv));
    glEnableVertexAttribArray(3);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(MeshVertex, Color));
    // Per-instance model matrix (four columns), tint and flash; the draw sets the base offset.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (int c = 0; c < InstanceAttributeCount; ++c) {
        // Locations 0 to 3 are the mesh's own; slot 4, for example, becomes location 8 at byte
        // offset 64.
        GLuint loc = GLuint(4 + c);
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              (void*)(size_t(c) * sizeof(Vec4)));
        glVertexAttribDivisor(loc, 1);
    }
}

void GlMeshCache::Sweep()
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.Source.expired()) {
            Free(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace zk::gl
