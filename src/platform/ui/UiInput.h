#pragma once
// The event system: the front end feeds pointer and text input here and the
// UI routes it. A press goes to the topmost raycast target in drawing order:
// the persistent scene's UI (drawn last, over everything), then the active
// scene's; up to MaxPointers presses are tracked at once (multi-touch).
// A focused InputField receives the text input; Return (a controller's A)
// presses the screen's default button.

#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string_view>

namespace zk {

class GameObject;
class InputField;

class UiInput {
public:
    static constexpr int MaxPointers = 10;

    static void PointerDown(int pointerId, Vec2 windowPx);
    static void PointerMove(int pointerId, Vec2 windowPx);
    static void PointerUp(int pointerId, Vec2 windowPx);
    static void TextInput(std::string_view utf8);
    static void KeyBackspace();
    // Ends the edit of the focused input field; without one, presses the default button.
    static void KeyReturn();
    // Clicks the front-most Button marked Default whose centre is not
    // covered, as a press and release there; false when none is on screen.
    static bool PressDefaultButton();
    // The pointer id of those clicks: no mouse or finger uses it.
    static constexpr int DefaultButtonPointer = 1000;
    // A click at a window pixel for a key the focus took (UiFocus). It does not
    // pass the Tap: the key is in the recorded input state, and a replay
    // presses again from there.
    static void PressFromKeys(Vec2 windowPx);

    // True while the press of this pointer went to a UI object (the game then
    // does not treat it as a touch on the world).
    static bool IsPointerCaptured(int pointerId);
    // True when a raycast target is under this window pixel.
    static bool IsOverUi(Vec2 windowPx);
    // True while an input field has the focus (the front end starts SDL text input).
    static bool WantsTextInput();

    static void SetFocus(InputField* field);
    static InputField* Focused();
    // Forgets every press and the focus (the keyboard's too, UiFocus).
    static void Reset();

    // Sees every event fed in here as it arrives, before it is routed, and
    // may drop it (returns false): the input recorder and player
    // (platform/input/InputRecording.cpp) set it while they record or play.
    enum class Feed : uint8_t { PointerDown, PointerMove, PointerUp, Text, Backspace, Return };
    using TapFn = bool (*)(Feed feed, int pointerId, Vec2 windowPx, std::string_view text);
    static inline TapFn Tap = nullptr;

    // Object that receives the pointer events of a press starting on `hit`.
    static GameObject* HandlerFor(GameObject* hit);
};

} // namespace zk
