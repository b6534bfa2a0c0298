/*
 * Turns pointer, text and key events into calls on game objects. A press is raycast once and the
 * handler object found there is kept in a pointer slot; later moves and the release go to that
 * object wherever the pointer is by then, and a click follows if the release lands on it again.
 * Text and editing keys go to the one focused InputField instead. Slots and focus are shared by
 * the whole file and last until Reset.
 */
#include "platform/ui/UiInput.h"

#include "platform/core/SceneManager.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiSystem.h"

namespace zk {

namespace {

// One tracked press. Down false marks a free slot; a press that hit nothing still takes a slot,
// with an empty Target.
struct PointerState {
    bool Down = false;
    int Id = 0;
    Ref<GameObject> Target;
    Vec2 Press{0.0f};
    // Moves with each event while Press stays put: pressed at x 100, then moved to 110 and 125,
    // the deltas are 10 and 15.
    Vec2 Last{0.0f};
};

PointerState g_pointers[UiInput::MaxPointers];
Ref<InputField> g_focus;
// Set while a key's click is routed: it skips the Tap.
bool g_fromKeys = false;

bool Tapped(UiInput::Feed feed, int pointerId, Vec2 windowPx)
{
    return g_fromKeys || !UiInput::Tap || UiInput::Tap(feed, pointerId, windowPx, {});
}

PointerState* Find(int id)
{
    for (PointerState& p : g_pointers)
        if (p.Down && p.Id == id)
            return &p;
    return nullptr;
}

GameObject* RaycastObject(Vec2 px)
{
    UiSystem::Hit hit;
    return UiSystem::RaycastScenes(px, hit) ? hit.Object : nullptr;
}

// One of the four interfaces is enough, so an object that only handles drags still takes the press
// from its parents.
bool HasHandler(const Component& c)
{
    return dynamic_cast<const IPointerDownHandler*>(&c) || dynamic_cast<const IPointerUpHandler*>(&c) ||
           dynamic_cast<const IPointerClickHandler*>(&c) || dynamic_cast<const IDragHandler*>(&c);
}

// Calls `fn` on every live component of `go` that implements I. The list is
// copied first: a handler may add components or switch objects off.
template <class I, class Fn>
void Send(GameObject* go, Fn fn)
{
    if (!go)
        return;
    // Components past the sixteenth match get no call.
    constexpr size_t Max = 16;
    Ref<Component> handlers[Max];
    size_t n = 0;
    for (auto& c : go->Components())
        if (n < Max && c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get()))
            handlers[n++] = c.get();
    // Checked again here because an earlier handler in this loop may have destroyed or disabled a
    // later one.
    for (size_t i = 0; i < n; ++i)
        if (Component* c = handlers[i].Get(); c && c->IsActiveAndEnabled())
            fn(*dynamic_cast<I*>(c));
}

} // namespace

// Climbs from the hit towards the root and stops at the nearest object with an enabled handler: a
// press on a label inside a button reaches the button.
GameObject* UiInput::HandlerFor(GameObject* hit)
{
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
        for (auto& c : t->gameObject().Components())
            if (c->IsActiveAndEnabled() && HasHandler(*c))
                return &t->gameObject();
    return nullptr;
}

void UiInput::PointerDown(int pointerId, Vec2 windowPx)
{
    // A click made by a key must leave the focus ring visible; a real pointer hides it.
    if (pointerId != DefaultButtonPointer)
        UiFocus::HideRing();
    if (!Tapped(Feed::PointerDown, pointerId, windowPx))
        return;
    // A second down without an up (lost event) starts a fresh press.
    PointerState* p = Find(pointerId);
    if (!p)
        for (PointerState& s : g_pointers)
            if (!s.Down) {
                p = &s;
                break;
            }
    if (!p)
        return; // more fingers than we track
    GameObject* target = HandlerFor(RaycastObject(windowPx));
    *p = PointerState{true, pointerId, target, windowPx, windowPx};

    // Runs before the down handlers, so the old edit has ended when they act. A press on empty
    // space ends it too; one on the field itself does not.
    if (InputField* focused = g_focus.Get(); focused && (!target || target != &focused->gameObject()))
        focused->EndEdit();

    PointerEvent e{pointerId, windowPx, windowPx, Vec2(0.0f)};
    Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiInput::PointerMove(int pointerId, Vec2 windowPx)
{
    UiFocus::HideRing();
    if (!Tapped(Feed::PointerMove, pointerId, windowPx))
        return;
    PointerState* p = Find(pointerId);
    if (!p)
        return;
    PointerEvent e{pointerId, windowPx, p->Press, windowPx - p->Last};
    p->Last = windowPx;
    Send<IDragHandler>(p->Target.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiInput::PointerUp(int pointerId, Vec2 windowPx)
{
    if (!Tapped(Feed::PointerUp, pointerId, windowPx))
        return;
    PointerState* p = Find(pointerId);
    if (!p)
        return;
    PointerEvent e{pointerId, windowPx, p->Press, windowPx - p->Last};
    // Copied out because the slot is freed before any handler runs: a handler that asks
    // IsPointerCaptured already sees this pointer as released.
    Ref<GameObject> target = p->Target;
    *p = PointerState{};
    GameObject* go = target.Get();
    if (!go)
        return;
    Send<IPointerUpHandler>(go, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Up handlers may have switched the object off or destroyed it.
    go = target.Get();
    // The release is raycast afresh, so sliding off a button before letting go, or something now
    // covering it, cancels the click.
    if (go && go->ActiveInHierarchy() && !go->IsDestroying() && HandlerFor(RaycastObject(windowPx)) == go)
        Send<IPointerClickHandler>(go, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

void UiInput::PressFromKeys(Vec2 windowPx)
{
    // Must span both calls, since each of them consults the Tap.
    g_fromKeys = true;
    PointerDown(DefaultButtonPointer, windowPx);
    PointerUp(DefaultButtonPointer, windowPx);
    g_fromKeys = false;
}

void UiInput::TextInput(std::string_view utf8)
{
    if (Tap && !Tap(Feed::Text, 0, Vec2(0.0f), utf8))
        return;
    if (InputField* f = g_focus.Get())
        f->InsertText(utf8);
}

void UiInput::KeyBackspace()
{
    if (Tap && !Tap(Feed::Backspace, 0, Vec2(0.0f), {}))
        return;
    if (InputField* f = g_focus.Get())
        f->Backspace();
}

void UiInput::KeyReturn()
{
    if (Tap && !Tap(Feed::Return, 0, Vec2(0.0f), {}))
        return;
    if (InputField* f = g_focus.Get())
        f->EndEdit();
    else
        PressDefaultButton();
}

bool UiInput::IsPointerCaptured(int pointerId)
{
    PointerState* p = Find(pointerId);
    return p && p->Target;
}

bool UiInput::IsOverUi(Vec2 windowPx) { return RaycastObject(windowPx) != nullptr; }

bool UiInput::WantsTextInput() { return static_cast<bool>(g_focus); }

void UiInput::SetFocus(InputField* field) { g_focus = field; }

InputField* UiInput::Focused() { return g_focus.Get(); }

void UiInput::Reset()
{
    for (PointerState& p : g_pointers)
        p = PointerState{};
    g_focus.Reset();
    UiFocus::Reset();
}

} // namespace zk
