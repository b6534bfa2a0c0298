#pragma once
// Drives the UI the way a player would, for tests and autoplay, headless:
// objects are named by path from a root object ("Canvas/Popup/Yes"), looked
// up in the active scene, then in the persistent one. Clicks go through the
// event system at the object's centre, so a button covered by another
// object is not pressed (LastError says what was hit instead).

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

class GameObject;

class UiTestDriver {
public:
    // Active or not; nullptr when the path names nothing.
    static GameObject* Find(std::string_view path);
    // Press and release (a click) on the object's centre.
    static bool Click(std::string_view path);
    // Only the press, or only the release, for tests of held buttons.
    static bool Press(std::string_view path, int pointerId = 0);
    static bool Release(std::string_view path, int pointerId = 0);
    // The text of the Label on the object, or on its first child that has one;
    // nullopt when there is none. ReadPlainText drops rich-text tags.
    static std::optional<std::string> ReadText(std::string_view path);
    static std::optional<std::string> ReadPlainText(std::string_view path);
    // The centre of the object on screen at the last layout.
    static std::optional<Vec2> ScreenCenter(std::string_view path);
    static const std::string& LastError();

private:
    static bool Reach(std::string_view path, Vec2& at);
};

} // namespace zk
