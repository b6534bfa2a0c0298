/*
 * Turns the canvases of a scene into a flat list of laid-out objects, then draws from that list or
 * searches it for the pointer's target. Layout rebuilds it each time: canvases are pruned and
 * sorted into layers, and Walk descends each layer, handing down a context with matrix, size,
 * opacity, clip and hit flag. Each entry refers to a run of _graphics; drawing goes forward
 * through the entries and Raycast backward. Entries hold raw pointers, so a caller that skips the
 * layout must know that no laid-out object has been destroyed since.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FollowWorldPoint.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiGroup.h"

#include <algorithm>
#include <cmath>

namespace zk {

UiSystem::UiSystem(Scene& scene) : _scene(scene) {}

void UiSystem::Register(Canvas& canvas)
{
    for (auto& c : _canvases)
        if (c == &canvas)
            return;
    _canvases.emplace_back(canvas);
}

void UiSystem::Prune()
{
    // Canvases moved to another scene (kept across loads) go to that scene's UI.
    for (auto& ref : _canvases)
        if (Canvas* c = ref.Get(); c && &c->gameObject().scene() != &_scene) {
            // This adds to the other system's list, not to the one being iterated; the emptied
            // reference here is erased after the loop.
            c->gameObject().scene().Service<UiSystem>().Register(*c);
            ref.Reset();
        }
    std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
}

bool UiSystem::HasCanvasAbove(const Transform& node)
{
    for (Transform* t = node.Parent(); t; t = t->Parent())
        if (Canvas* above = t->gameObject().GetComponent<Canvas>(); above && above->Enabled())
            return true;
    return false;
}

void UiSystem::CollectLayers()
{
    _layers.clear();
    for (auto& ref : _canvases) {
        Canvas* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled() || c->IsDestroying())
            continue;
        // A nested canvas without OverrideSorting is no layer of its own; Walk reaches it through
        // the canvas above.
        if (!HasCanvasAbove(c->transform()) || c->OverrideSorting)
            _layers.push_back(c);
    }
    // Stable, so canvases with equal SortOrder keep the order in which they registered.
    std::stable_sort(_layers.begin(), _layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
}

UiSystem::Ctx UiSystem::RootContext(const Canvas& canvas) const
{
    Ctx ctx;
    float scale = canvas.ScaleFactor(_screen);
    ctx.ToScreen = Affine2::Scale(Vec2(scale));
    // At scale 2 a 1920x1080 screen becomes 960x540 canvas units, and the safe insets below are
    // divided the same way.
    ctx.Size = _screen / scale;
    ctx.PixelScale = scale;
    if (canvas.KeepSafeArea) {
        const SafeInsets in = Screen::SafeArea(_screen);
        ctx.Safe = Vec4(in.Left, in.Top, in.Right, in.Bottom) / scale;
    }
    return ctx;
}

// Finds an object's UI components by kind in one pass. With collectGraphics it also appends the
// active graphics to _graphics, which Walk relies on; ParentContext passes false, since it only
// needs the ancestors' geometry and must not add them to the drawing.
UiSystem::Parts UiSystem::Classify(const GameObject& go, bool collectGraphics)
{
    Parts p;
    for (auto& owned : go.Components()) {
        auto* e = dynamic_cast<UiElement*>(owned.get());
        if (!e || e->IsDestroying())
            continue;
        switch (e->Kind()) {
        case UiKind::Rect:
            p.Rect = static_cast<RectTransform*>(e);
            break;
        case UiKind::Canvas:
            if (e->Enabled())
                p.OwnCanvas = static_cast<Canvas*>(e);
            break;
        case UiKind::Graphic:
            if (collectGraphics && e->IsActiveAndEnabled())
                _graphics.push_back(static_cast<Graphic*>(e));
            break;
        case UiKind::Group:
            if (e->Enabled())
                p.Group = static_cast<UiGroup*>(e);
            break;
        case UiKind::Mask:
            p.Mask = p.Mask || e->Enabled();
            break;
        case UiKind::WorldFollower:
            if (e->IsActiveAndEnabled())
                p.Follower = static_cast<FollowWorldPoint*>(e);
            break;
        }
    }
    return p;
}

void UiSystem::Place(Transform& t, const Parts& p, const Ctx& parent, Ctx& out)
{
    Vec2 anchorMin(0.0f), anchorMax(1.0f), pivot(0.5f), sizeDelta(0.0f);
    if (p.Rect) {
        anchorMin = p.Rect->AnchorMin;
        anchorMax = p.Rect->AnchorMax;
        pivot = p.Rect->Pivot;
        sizeDelta = p.Rect->SizeDelta;
    }
    const Vec3 local = t.LocalPosition();
    const Vec3 scale = t.LocalScale();
    // A world follower is placed by screen point, not by the safe area.
    const Vec4 safe = p.Follower ? Vec4(0.0f) : parent.Safe;
    Vec2 spanMin, spanMax;
    RectTransform::AnchorSpan(anchorMin, anchorMax, parent.Size, safe, spanMin, spanMax);
    // With a span of 0 to 960 and a SizeDelta of -20 the width is 940; at pivot 0.5 and no local
    // offset the pivot lies at 480, so the left edge is at 10. A delta that would make the size
    // negative gives zero.
    const Vec2 size = glm::max(spanMax - spanMin + sizeDelta, Vec2(0.0f));
    const Vec2 pivotPoint = spanMin + (spanMax - spanMin) * pivot + Vec2(local);

    Affine2 m = Affine2::Translation(pivotPoint);
    const Quat q = t.LocalRotation();
    // A w near 1 or -1 means no rotation. Leaving the rotation out then keeps the off-axis terms
    // exactly zero, which the turned test below depends on.
    if (q.w < 0.9999999f && q.w > -0.9999999f)
        m = m * Affine2::Rotation(t.LocalEulerAngles().z);
    // The last shift puts the origin at the rectangle's corner, so graphics and hit tests work
    // from 0 to size whatever the pivot.
    m = m * Affine2::Scale(Vec2(scale)) * Affine2::Translation(-pivot * size);

    out = parent;
    out.ToScreen = parent.ToScreen * m;
    out.Size = size;
    out.Safe = Vec4(0.0f);
    // What of the parent's unsafe edges this rectangle covers, in its own
    // units (a turned rectangle is left to its builder).
    const bool turned = m.X.y != 0.0f || m.Y.x != 0.0f;
    if (!turned && scale.x > 0.0f && scale.y > 0.0f && safe != Vec4(0.0f)) {
        const Vec2 s(scale);
        const Vec2 lo = pivotPoint - pivot * size * s, hi = lo + size * s;
        // With a top inset of 30 in the parent, a child at scale 1 whose top is at 10 has 20 units
        // covered; one whose top is at 50 gets -20, clamped to 0.
        out.Safe = glm::clamp(Vec4((safe.x - lo.x) / s.x, (safe.y - lo.y) / s.y,
                                   (hi.x - (parent.Size.x - safe.z)) / s.x, (hi.y - (parent.Size.y - safe.w)) / s.y),
                              Vec4(0.0f), Vec4(size, size));
    }
    if (p.Rect)
        p.Rect->SetLayout(out.ToScreen, size, parent.Size, safe);
}

// Rebuilds the context a nested layer inherits, since such a layer is walked apart from its
// ancestors. Goes up to find the topmost enabled canvas, then down again applying each ancestor.
// False means the layer is not shown: there is no canvas above, or an ancestor is inactive, hidden
// or turned down by its follower; out is then left untouched.
bool UiSystem::ParentContext(Transform& node, Ctx& out)
{
    // The chain from the root canvas down to node's parent.
    _chain.clear();
    Transform* root = nullptr;
    for (Transform* t = node.Parent(); t; t = t->Parent()) {
        _chain.push_back(t);
        if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->Enabled())
            root = t;
    }
    if (!root)
        return false;
    while (_chain.back() != root)
        _chain.pop_back();
    Ctx ctx = RootContext(*root->gameObject().GetComponent<Canvas>());
    for (size_t i = _chain.size(); i-- > 0;) {
        Transform* t = _chain[i];
        if (!t->gameObject().ActiveInHierarchy())
            return false;
        Parts p = Classify(t->gameObject(), false);
        if (p.Rect && p.Rect->Hidden)
            return false;
        if (p.Follower && !p.Follower->Apply(p.Rect, ctx.ToScreen, ctx.Size, ctx.Safe))
            return false;
        Ctx next;
        if (t == root)
            next = ctx;
        else
            Place(*t, p, ctx, next);
        ApplyGroup(p, next);
        ApplyMask(p, next);
        ctx = next;
    }
    out = ctx;
    return true;
}

void UiSystem::ApplyGroup(const Parts& p, Ctx& ctx)
{
    if (p.Group) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once a group has turned raycasts off,
        // no group below it can turn them on again.
        ctx.Alpha *= p.Group->Opacity();
        ctx.Raycasts = ctx.Raycasts && p.Group->BlocksRaycasts;
    }
}

void UiSystem::ApplyMask(const Parts& p, Ctx& ctx)
{
    if (p.Mask) {
        // Clips are in screen pixels, so nested masks intersect directly and Raycast can compare
        // them with the pointer. Min and max put the corners in order when a negative scale has
        // swapped them.
        Vec2 a = ctx.ToScreen.Apply(Vec2(0.0f)), b = ctx.ToScreen.Apply(ctx.Size);
        UiRect r{glm::min(a, b), glm::max(a, b)};
        ctx.Clip = ctx.Clip ? ctx.Clip->Intersect(r) : r;
    }
}

void UiSystem::Walk(Transform& t, const Ctx& parent, const Canvas* layer, bool isLayerRoot)
{
    GameObject& go = t.gameObject();
    if (!go.ActiveSelf() || go.IsDestroying())
        return;
    // Classify appends graphics before it is known whether the object shows; this mark lets skip
    // drop them again.
    const size_t firstGraphic = _graphics.size();
    Parts p = Classify(go, true);
    auto skip = [&] { _graphics.resize(firstGraphic); };
    // The comparison with layer lets an overriding canvas through when it is the one being walked.
    if (p.OwnCanvas && p.OwnCanvas != layer && p.OwnCanvas->OverrideSorting && p.OwnCanvas->IsActiveAndEnabled())
        return skip(); // drawn as its own layer
    if (p.Rect && p.Rect->Hidden)
        return skip();
    if (p.Follower && !p.Follower->Apply(p.Rect, parent.ToScreen, parent.Size, parent.Safe))
        return skip();

    Ctx geo;
    if (isLayerRoot)
        geo = parent; // a root canvas fills the screen
    else
        Place(t, p, parent, geo);
    ApplyGroup(p, geo);
    _entries.push_back({geo, static_cast<uint32_t>(firstGraphic),
                        static_cast<uint32_t>(_graphics.size() - firstGraphic), &go});
    _stats.Nodes++;

    // The mask goes on the copy only: it clips the children and not the object's own graphics.
    Ctx child = geo;
    ApplyMask(p, child);
    for (Transform* c : t.Children())
        Walk(*c, child, layer, false);
}

void UiSystem::Layout()
{
    if (!_screenGiven && Screen::Size().x > 0.0f && Screen::Size().y > 0.0f)
        _screen = Screen::Size();
    Prune();
    CollectLayers();
    _entries.clear();
    _graphics.clear();
    _stats = {};
    _stats.Canvases = static_cast<uint32_t>(_layers.size());
    for (Canvas* c : _layers) {
        Ctx base;
        if (HasCanvasAbove(c->transform())) {
            if (ParentContext(c->transform(), base))
                Walk(c->transform(), base, c, false);
        } else {
            Walk(c->transform(), RootContext(*c), c, true);
        }
    }
    _stats.Graphics = static_cast<uint32_t>(_graphics.size());
}

void UiSystem::Append(UiDrawList& out, Vec2 screenSize)
{
    // A size that is not positive is ignored and the last one kept; a valid one stops Layout from
    // reading Screen::Size from then on.
    if (screenSize.x > 0.0f && screenSize.y > 0.0f) {
        _screen = screenSize;
        _screenGiven = true;
    }
    Layout();
    _mesh.Begin(out);
    for (const Entry& e : _entries)
        for (uint32_t i = 0; i < e.GraphicCount; ++i) {
            Graphic* g = _graphics[e.FirstGraphic + i];
            _mesh.SetState(e.Geo.ToScreen, e.Geo.Alpha * g->Opacity(), e.Geo.Clip, e.Geo.PixelScale);
            g->Populate(_mesh, e.Geo.Size);
        }
}

void UiSystem::BuildDrawList(UiDrawList& out, Vec2 screenSize)
{
    out.Clear();
    Append(out, screenSize);
}

void UiSystem::BuildFrame(UiDrawList& out, Vec2 screenSize)
{
    out.Clear();
    SceneManager::Active().Service<UiSystem>().Append(out, screenSize);
    if (auto* persistent = SceneManager::Persistent().FindService<UiSystem>())
        persistent->Append(out, screenSize);
    // The ring scales with the window: about 4 pixels at 1080 lines.
    const float ringPixels = std::max(2.0f, std::round(screenSize.y / 270.0f));
    UiFocus::AppendRing(out, ringPixels);
}

void UiSystem::CollectLaidOut(std::vector<GameObject*>& out) const
{
    for (const Entry& e : _entries)
        out.push_back(e.Object);
}

void UiSystem::PreUpdate()
{
    Scene& active = SceneManager::Active();
    // At most one of the two systems steps the focus, or it would advance twice in a tick.
    if (&_scene == &active || (&_scene == &SceneManager::Persistent() && !active.FindService<UiSystem>()))
        UiFocus::Tick();
}

bool UiSystem::RaycastScenes(Vec2 screen, Hit& hit, bool layOut)
{
    if (auto* ui = SceneManager::Persistent().FindService<UiSystem>(); ui && ui->Raycast(screen, hit, layOut))
        return true;
    if (auto* ui = SceneManager::Active().FindService<UiSystem>(); ui && ui->Raycast(screen, hit, layOut))
        return true;
    hit = {};
    return false;
}

bool UiSystem::Raycast(Vec2 screen, Hit& hit, bool layOut)
{
    if (layOut)
        Layout();
    // Later entries are drawn over earlier ones, so the first match from the back is the topmost.
    for (size_t i = _entries.size(); i-- > 0;) {
        const Entry& e = _entries[i];
        if (!e.Geo.Raycasts || (e.Geo.Clip && !e.Geo.Clip->Contains(screen)))
            continue;
        Graphic* target = nullptr;
        for (uint32_t k = 0; k < e.GraphicCount && !target; ++k)
            if (_graphics[e.FirstGraphic + k]->RaycastTarget)
                target = _graphics[e.FirstGraphic + k];
        if (!target)
            continue;
        Affine2 inv;
        if (!e.Geo.ToScreen.Invert(inv))
            continue;
        // Testing in the rectangle's own units handles rotation and scale alike; the edges count
        // as inside.
        Vec2 local = inv.Apply(screen);
        if (local.x >= 0.0f && local.y >= 0.0f && local.x <= e.Geo.Size.x && local.y <= e.Geo.Size.y) {
            hit = {e.Object, target};
            return true;
        }
    }
    hit = {};
    return false;
}

} // namespace zk
