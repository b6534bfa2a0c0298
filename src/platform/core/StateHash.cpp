#include "platform/core/StateHash.h"

#include "platform/core/Cosmetic.h"

#include "platform/ui/UiElement.h"

#include <cmath>
#include <cstring>

namespace zk {
namespace {

struct Fnv {
    uint64_t Value = 1469598103934665603ULL;
    void Bytes(const void* data, size_t size)
    {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            Value ^= p[i];
            Value *= 1099511628211ULL;
        }
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    void Text(const std::string& s)
    {
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    void Quantised(float v, float step) { Int(static_cast<int64_t>(std::llround(static_cast<double>(v) / step))); }
};

bool IsCanvas(const GameObject& o)
{
    for (const auto& c : o.Components())
        if (auto* ui = dynamic_cast<const UiElement*>(c.get()); ui && ui->Kind() == UiKind::Canvas)
            return true;
    return false;
}

// Objects on a canvas count by what they are (name, tag, active, children),
// not where they sit: their place on screen is the UI layout's work, which
// depends on the screen size and runs on every frame a window draws but only
// on request headless (a name plate follows its zarvok only when laid out).
// Hashing it would make a windowed and a headless run of the same inputs
// differ, or a phone and a desktop; the game never reads it back.
bool IsCosmetic(const Transform& t) { return t.gameObject().GetComponent<Cosmetic>() != nullptr; }

void Walk(const Transform& t, Fnv& h, bool onCanvas)
{
    const GameObject& o = t.gameObject();
    if (!o.ActiveSelf() || o.IsDestroying() || IsCosmetic(t))
        return;
    h.Text(o.Name());
    h.Text(o.Tag());
    onCanvas = onCanvas || IsCanvas(o);
    if (!onCanvas) {
        Vec3 p = t.Position();
        for (int i = 0; i < 3; ++i)
            h.Quantised(p[i], 1e-3f);
        Quat q = t.Rotation();
        if (q.w < 0.0f)
            q = -q; // q and -q are the same rotation
        for (int i = 0; i < 4; ++i)
            h.Quantised(q[i], 1e-3f);
    }
    int64_t children = 0;
    for (const Transform* c : t.Children())
        children += IsCosmetic(*c) ? 0 : 1;
    h.Int(children);
    for (const Transform* c : t.Children())
        Walk(*c, h, onCanvas);
}

} // namespace

uint64_t HashSceneState(const Scene& scene)
{
    Fnv h;
    for (const GameObject* root : scene.Roots())
        Walk(root->transform(), h, false);
    return h.Value;
}

} // namespace zk
