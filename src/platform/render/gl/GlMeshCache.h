#pragma once
// GPU copies of meshes, uploaded on first use and freed once the mesh itself
// is gone. Each entry is a vertex array with the mesh's vertex and index
// buffers and the shared per-instance buffer bound to attributes 4..9.

#include "platform/render/Mesh.h"

#include "platform/render/gl/GlApi.h"

#include <unordered_map>

namespace zk::gl {

class GlMeshCache {
public:
    explicit GlMeshCache(GLuint instanceBuffer) : _instanceBuffer(instanceBuffer) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The vertex array of `mesh`, uploading it if needed.
    GLuint Get(const MeshPtr& mesh);
    // Frees the copies of meshes that no longer exist; call now and then.
    void Sweep();
    size_t Count() const { return _entries.size(); }
    // Vec4 attributes of one InstanceData: the model's four columns, the tint, the flash.
    static constexpr int InstanceAttributeCount = 6;
    // Points attributes 0..3 at the bound GL_ARRAY_BUFFER of MeshVertex and
    // 4..9 at `instanceBuffer`, in the bound vertex array.
    static void BindVertexLayout(GLuint instanceBuffer);

private:
    struct Entry {
        std::weak_ptr<const Mesh> Source;
        GLuint Vao = 0, Vbo = 0, Ibo = 0;
    };
    static void Free(Entry& e);
    GLuint _instanceBuffer;
    std::unordered_map<uint64_t, Entry> _entries;
};

} // namespace zk::gl
