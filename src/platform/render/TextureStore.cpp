/*
 * Holds the process-wide current store, which starts as one that discards pixels and hands out ids
 * counting up from 1.
 */
#include "platform/render/TextureStore.h"

namespace zk {
namespace {
class NullTextureStore final : public TextureStore {
public:
    uint32_t Create(int, int, const uint8_t*) override { return ++_next; }
    void Update(uint32_t, int, int, int, int, const uint8_t*) override {}
    void Destroy(uint32_t) override {}

private:
    uint32_t _next = 0;
};
NullTextureStore g_null;
TextureStore* g_current = &g_null;
uint64_t g_generation = 1;
} // namespace

TextureStore& TextureStore::Current() { return *g_current; }
void TextureStore::SetCurrent(TextureStore* store)
{
    g_current = store ? store : &g_null;
    // Raised even when the same pointer is set again, so a generation saved earlier no longer
    // matches.
    ++g_generation;
}

uint64_t TextureStore::Generation() { return g_generation; }

} // namespace zk
