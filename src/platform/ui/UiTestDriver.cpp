/*
 * Resolves a path to an object, lays out the UI to find its centre, and sends pointer events there
 * through UiInput. Click and Press first go through Reach, which runs the UI's own hit test to see
 * whether the object would take the pointer; Release does not. When one of these three fails, its
 * message stays in g_error. Success does not clear it, so LastError has meaning only right after a
 * call that returned false.
 */
#include "platform/ui/UiTestDriver.h"

#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"

namespace zk {

namespace {

std::string g_error;

GameObject* FindIn(Scene& scene, std::string_view root, std::string_view rest)
{
    for (GameObject* o : scene.Roots()) {
        if (o->IsDestroying() || o->Name() != root)
            continue;
        if (rest.empty())
            return o;
        // A miss below one root goes on to the next root of the same name.
        if (Transform* t = o->transform().Find(rest))
            return &t->gameObject();
    }
    return nullptr;
}

bool Fail(std::string message)
{
    g_error = std::move(message);
    return false;
}

} // namespace

GameObject* UiTestDriver::Find(std::string_view path)
{
    // "Canvas/Popup/Yes" splits into "Canvas" and "Popup/Yes". Without a slash the whole path is
    // the root and rest is empty.
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (GameObject* o = FindIn(SceneManager::Active(), root, rest))
        return o;
    return FindIn(SceneManager::Persistent(), root, rest);
}

std::optional<Vec2> UiTestDriver::ScreenCenter(std::string_view path)
{
    GameObject* go = Find(path);
    if (!go)
        return std::nullopt;
    // Both scenes are laid out because the object may be in either, and its rectangle is only as
    // current as the last layout.
    SceneManager::Active().Service<UiSystem>().Layout();
    if (auto* persistent = SceneManager::Persistent().FindService<UiSystem>())
        persistent->Layout();
    RectTransform* rect = go->GetComponent<RectTransform>();
    if (!rect || !rect->LaidOut())
        return std::nullopt;
    return rect->ScreenCenter();
}

bool UiTestDriver::Reach(std::string_view path, Vec2& at)
{
    GameObject* go = Find(path);
    if (!go)
        return Fail("no object at \"" + std::string(path) + "\"");
    if (!go->ActiveInHierarchy())
        return Fail("\"" + std::string(path) + "\" is not active");
    auto center = ScreenCenter(path);
    if (!center)
        return Fail("\"" + std::string(path) + "\" is not laid out under a canvas");
    UiSystem::Hit hit;
    GameObject* handler = UiSystem::RaycastScenes(*center, hit) ? UiInput::HandlerFor(hit.Object) : nullptr;
    GameObject* own = UiInput::HandlerFor(go);
    // Must come before the next check, whose message reads the hit object's name.
    if (!hit.Object)
        return Fail("nothing takes pointer events at the centre of \"" + std::string(path) + "\"");
    // Handlers are compared instead of objects, so a hit on another object passes if both lead to
    // the same handler. Testing own keeps two null handlers from counting as a match.
    if (handler != own || !own)
        return Fail("\"" + std::string(path) + "\" is covered by \"" + hit.Object->Name() + "\"");
    at = *center;
    return true;
}

bool UiTestDriver::Press(std::string_view path, int pointerId)
{
    Vec2 at;
    if (!Reach(path, at))
        return false;
    UiInput::PointerDown(pointerId, at);
    return true;
}

bool UiTestDriver::Release(std::string_view path, int pointerId)
{
    GameObject* go = Find(path);
    if (!go)
        return Fail("no object at \"" + std::string(path) + "\"");
    auto center = ScreenCenter(path);
    // The release is sent even when the object is no longer laid out, then at a point off the
    // screen, so that the pointer does not stay held.
    UiInput::PointerUp(pointerId, center.value_or(Vec2(-1.0f)));
    return true;
}

bool UiTestDriver::Click(std::string_view path)
{
    Vec2 at;
    if (!Reach(path, at))
        return false;
    // The point is taken once, so both events land at the same place even if the press moves the
    // object.
    UiInput::PointerDown(0, at);
    UiInput::PointerUp(0, at);
    return true;
}

namespace {

// The Label on the object at `path`, or on its first child that has one.
Label* FindLabel(std::string_view path)
{
    GameObject* go = UiTestDriver::Find(path);
    if (!go)
        return nullptr;
    Label* label = go->GetComponent<Label>();
    return label ? label : go->GetComponentInChildren<Label>(true);
}

} // namespace

std::optional<std::string> UiTestDriver::ReadText(std::string_view path)
{
    if (Label* label = FindLabel(path))
        return label->Text();
    return std::nullopt;
}

std::optional<std::string> UiTestDriver::ReadPlainText(std::string_view path)
{
    if (Label* label = FindLabel(path))
        return label->PlainText();
    return std::nullopt;
}

const std::string& UiTestDriver::LastError() { return g_error; }

} // namespace zk
