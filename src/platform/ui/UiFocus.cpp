#include "platform/ui/UiFocus.h"

#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiSystem.h"

#include <cmath>
#include <vector>

namespace zk {

namespace {

constexpr Key MoveKeys[4] = {Key::Up, Key::Down, Key::Left, Key::Right};

// Scratch of one scan, kept so that a scan allocates nothing once it has grown.
struct Scratch {
    std::vector<GameObject*> Objects;
    std::vector<UiRect> Rects;
};
Scratch g_scratch;

// The stick's discrete direction, with the hysteresis between lean and rest.
int g_stickMove = -1;
// Whether the last scan found anything: held directions repeat only then, so
// steering with the arrows past a HUD without targets scans nothing.
bool g_lastHadTargets = false;

bool OnScreen(Vec2 p, Vec2 screen) { return p.x >= 0.0f && p.y >= 0.0f && p.x <= screen.x && p.y <= screen.y; }

// A live focus target: a button or a field that takes presses now.
bool Takes(const GameObject& go, bool& isDefault, bool& isCancel)
{
    if (const Button* b = go.GetComponent<Button>(); b && b->Enabled()) {
        isDefault = b->Default;
        isCancel = b->Cancel;
        return b->Focusable && b->IsInteractable();
    }
    if (const InputField* f = go.GetComponent<InputField>(); f && f->Enabled()) {
        isDefault = isCancel = false;
        return f->Interactable;
    }
    return false;
}

void Frame(UiMesh& mesh, const UiRect& r, float w, Vec4 colour)
{
    const Vec2 uv(0.0f);
    mesh.Quad(r.Min, Vec2(r.Max.x, r.Min.y + w), uv, uv, colour, 0);
    mesh.Quad(Vec2(r.Min.x, r.Max.y - w), r.Max, uv, uv, colour, 0);
    mesh.Quad(Vec2(r.Min.x, r.Min.y + w), Vec2(r.Min.x + w, r.Max.y - w), uv, uv, colour, 0);
    mesh.Quad(Vec2(r.Max.x - w, r.Min.y + w), Vec2(r.Max.x, r.Max.y - w), uv, uv, colour, 0);
}

UiRect Grown(const UiRect& r, float by) { return {r.Min - Vec2(by), r.Max + Vec2(by)}; }

} // namespace

GameObject* UiFocus::Focused() { return _focus.Get(); }

void UiFocus::SetFocus(GameObject* target)
{
    if (target != _focus.Get())
        Remember(_focus.Get());
    _focus = target;
    _ring = target != nullptr;
}

void UiFocus::Reset()
{
    _focus.Reset();
    for (auto& h : _history)
        h.Reset();
    _ring = false;
    _heldMove = -1;
    _heldTicks = 0;
    g_stickMove = -1;
    g_lastHadTargets = false;
    _targets.clear();
}

void UiFocus::Remember(GameObject* object)
{
    if (!object)
        return;
    int at = HistorySize - 1;
    for (int i = 0; i < HistorySize; ++i)
        if (_history[i].Get() == object) {
            at = i;
            break;
        }
    for (int i = at; i > 0; --i)
        _history[i] = _history[i - 1];
    _history[0] = object;
}

int UiFocus::Nearest(const UiRect& from, Move move, std::span<const UiRect> targets)
{
    static constexpr Vec2 Ahead[4] = {{0.0f, -1.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};
    const Vec2 dir = Ahead[static_cast<int>(move)];
    const Vec2 side(-dir.y, dir.x);
    const Vec2 centre = from.Center();
    int best = -1;
    float bestScore = 0.0f;
    for (size_t i = 0; i < targets.size(); ++i) {
        const Vec2 d = targets[i].Center() - centre;
        const float ahead = glm::dot(d, dir);
        if (ahead < 1.0f)
            continue; // level with it or behind: not in this direction
        const float score = ahead + 2.0f * std::abs(glm::dot(d, side));
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

void UiFocus::Collect()
{
    _targets.clear();
    Scene* scenes[2] = {&SceneManager::Persistent(), &SceneManager::Active()};
    UiSystem* systems[2] = {scenes[0]->FindService<UiSystem>(), scenes[1]->FindService<UiSystem>()};
    if (scenes[0] == scenes[1])
        systems[0] = nullptr;
    for (UiSystem* ui : systems)
        if (ui)
            ui->Layout();
    const Vec2 screen = systems[1] ? systems[1]->ScreenSize() : systems[0] ? systems[0]->ScreenSize() : Vec2(0.0f);
    // The persistent scene's UI is drawn over the active scene's, and within a
    // scene later objects over earlier ones: walked backwards, front-most first.
    for (UiSystem* ui : systems) {
        if (!ui)
            continue;
        g_scratch.Objects.clear();
        ui->CollectLaidOut(g_scratch.Objects);
        for (size_t i = g_scratch.Objects.size(); i-- > 0;) {
            GameObject* go = g_scratch.Objects[i];
            bool isDefault = false, isCancel = false;
            if (!go->ActiveInHierarchy() || !Takes(*go, isDefault, isCancel))
                continue;
            const RectTransform* rect = go->GetComponent<RectTransform>();
            if (!rect || !rect->LaidOut())
                continue;
            const UiRect bounds = rect->ScreenRect();
            if (bounds.Size().x >= 0.9f * screen.x && bounds.Size().y >= 0.9f * screen.y)
                continue; // a tap-anywhere catcher (a first visit's overlay), not a place to move to
            const Vec2 at = rect->ScreenCenter();
            UiSystem::Hit hit;
            if (!OnScreen(at, screen) || !UiSystem::RaycastScenes(at, hit, false) || UiInput::HandlerFor(hit.Object) != go)
                continue; // under another screen, or clipped away
            _targets.push_back({go, bounds, isDefault, isCancel});
        }
    }
    g_lastHadTargets = !_targets.empty();
}

int UiFocus::IndexOf(const GameObject* object)
{
    if (!object)
        return -1;
    for (size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i].Object.Get() == object)
            return static_cast<int>(i);
    return -1;
}

int UiFocus::Resolve()
{
    for (const auto& h : _history)
        if (int i = IndexOf(h.Get()); i >= 0)
            return i;
    for (size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i].Default)
            return static_cast<int>(i);
    // Nothing marked: the target nearest the middle, a close button last.
    Vec2 middle(0.0f);
    if (UiSystem* ui = SceneManager::Active().FindService<UiSystem>())
        middle = ui->ScreenSize() * 0.5f;
    int best = -1;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < _targets.size(); ++i) {
        const float d = glm::length(_targets[i].Rect.Center() - middle) + (_targets[i].Cancel ? 1e6f : 0.0f);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

int UiFocus::StepFromKeys()
{
    int fresh = -1, held = -1;
    for (int i = 0; i < 4; ++i) {
        if (fresh < 0 && Input::UiKeyDown(MoveKeys[i]))
            fresh = i;
        if (held < 0 && Input::UiKey(MoveKeys[i]))
            held = i;
    }
    const Vec2 stick = Input::ControllerStick();
    const float ax = std::abs(stick.x), ay = std::abs(stick.y);
    if (std::max(ax, ay) >= StickLean)
        g_stickMove = ay >= ax ? (stick.y > 0.0f ? 0 : 1) : (stick.x < 0.0f ? 2 : 3);
    else if (glm::length(stick) < StickRest)
        g_stickMove = -1;

    if (fresh >= 0) {
        _heldMove = fresh;
        _heldTicks = 0;
        return fresh;
    }
    const int now = held >= 0 ? held : g_stickMove;
    if (now < 0 || now != _heldMove) {
        _heldMove = now;
        _heldTicks = 0;
        return now; // the stick leant over (or nothing is held)
    }
    ++_heldTicks;
    const int past = _heldTicks - RepeatDelayTicks;
    if (g_lastHadTargets && past >= 0 && past % RepeatTicks == 0)
        return now;
    return -1;
}

void UiFocus::Press(const Target& target)
{
    if (const RectTransform* rect = target.Object.Get() ? target.Object->GetComponent<RectTransform>() : nullptr)
        UiInput::PressFromKeys(rect->ScreenCenter());
}

void UiFocus::Tick()
{
    const int step = StepFromKeys();
    const bool press = Input::UiKeyDown(Key::Return) || Input::UiKeyDown(Key::Space);
    const bool back = Input::UiKeyDown(Key::Escape);
    if (InputField* field = UiInput::Focused()) {
        // Typing: Space is a character and the arrows belong to the field; Return or Escape ends the edit.
        if (Input::UiKeyDown(Key::Return) || back) {
            field->EndEdit();
            Input::ConsumeKeyDown(Key::Return);
            Input::ConsumeKeyDown(Key::Escape);
        }
        return;
    }
    if (step < 0 && !press && !back)
        return;
    Collect();
    if (_targets.empty())
        return;
    if (back)
        for (const Target& t : _targets)
            if (t.Cancel) {
                Input::ConsumeKeyDown(Key::Escape);
                _ring = true;
                Press(t);
                return;
            }
    if (step < 0 && !press)
        return; // Escape with nothing to close: the game's (pause)
    _ring = true;
    int current = IndexOf(_focus.Get());
    if (current < 0) {
        // The focused screen went away: this key lands on the new screen.
        current = Resolve();
        Remember(_focus.Get());
        _focus = _targets[static_cast<size_t>(current)].Object;
    } else if (step >= 0) {
        g_scratch.Rects.clear();
        for (const Target& t : _targets)
            g_scratch.Rects.push_back(t.Rect);
        const int next = Nearest(_targets[static_cast<size_t>(current)].Rect, static_cast<Move>(step), g_scratch.Rects);
        if (next >= 0) {
            Remember(_focus.Get());
            _focus = _targets[static_cast<size_t>(next)].Object;
            current = next;
            for (Key k : MoveKeys)
                Input::ConsumeKeyDown(k);
        }
    }
    if (press) {
        Input::ConsumeKeyDown(Key::Return);
        Input::ConsumeKeyDown(Key::Space);
        Press(_targets[static_cast<size_t>(current)]);
    }
}

void UiFocus::AppendRing(UiDrawList& out, float pixels)
{
    GameObject* go = _focus.Get();
    if (!_ring || !go || !go->ActiveInHierarchy() || go->IsDestroying())
        return;
    const RectTransform* rect = go->GetComponent<RectTransform>();
    if (!rect || !rect->LaidOut())
        return;
    // Covered since (a popup opened over it): no ring until a key finds the new screen.
    UiSystem::Hit hit;
    if (!UiSystem::RaycastScenes(rect->ScreenCenter(), hit, false) || UiInput::HandlerFor(hit.Object) != go)
        return;
    UiMesh mesh;
    mesh.Begin(out);
    mesh.SetState(Affine2{}, 1.0f, std::nullopt, 1.0f);
    // A light band between two dark edges reads on light and dark backgrounds alike.
    const UiRect inner = Grown(rect->ScreenRect(), pixels);
    const float edge = std::max(1.0f, std::round(pixels * 0.5f));
    Frame(mesh, Grown(inner, pixels + edge), edge, Vec4(0.02f, 0.03f, 0.08f, 0.9f));
    Frame(mesh, Grown(inner, pixels), pixels, Vec4(1.0f, 0.93f, 0.45f, 1.0f));
    Frame(mesh, inner, edge, Vec4(0.02f, 0.03f, 0.08f, 0.9f));
}

} // namespace zk
