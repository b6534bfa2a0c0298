#pragma once
// Keyboard and controller focus: the screens without a pointer.
//
// A focus target is a Button (Focusable, interactable) or an InputField that
// is on screen and uncovered at its centre, in either scene, and smaller than
// the screen (a tap-anywhere catcher is no place to move to): a popup's
// dimming fade keeps presses off what lies below it, so it also keeps the
// focus in the popup. Arrows, the D-pad and the left stick move the focus to
// the nearest target in their direction; Return, Space or a controller's A
// press it as a click at its centre (the button's feedback and sound run as
// for a tap); Escape or B press the front-most uncovered Cancel button.
//
// When the focused target is gone (its screen closed or covered), the next
// key lands on the last target focused before it that is back, else on the
// front-most Default button, else on the target nearest the screen's middle;
// that key only lands, it does not also move. Keys the focus used are
// consumed for the rest of the tick, so the game under the screens (pause on
// Escape, a screen closing on any key) does not also act on them.
//
// Everything that decides which target is focused runs in Tick, from the
// input state of the tick, so recordings replay it; the ring (shown after a
// key, hidden by the pointer) is only drawn.

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiMath.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zk {

class GameObject;

class UiFocus {
public:
    enum class Move : uint8_t { Up, Down, Left, Right };

    // A held arrow or a stick held over: the first repeat after this many ticks, then every RepeatTicks.
    static constexpr int RepeatDelayTicks = 24;
    static constexpr int RepeatTicks = 8;
    // The stick steps once it leans past Lean on its longer axis and is free again below Rest.
    static constexpr float StickLean = 0.6f;
    static constexpr float StickRest = 0.35f;

    // One tick of navigation; the UI system runs it once per tick, before the scenes' updates.
    static void Tick();

    static GameObject* Focused();
    // Sets the focus (nullptr clears it) and shows the ring.
    static void SetFocus(GameObject* target);
    static bool RingShown() { return _ring; }
    // A pointer moved or pressed: the ring goes until the next key.
    static void HideRing() { _ring = false; }
    // Forgets the focus, its history and the held directions (new run, new test).
    static void Reset();

    // The index of the rectangle nearest `from` in direction `move`, or -1:
    // only rectangles whose centre lies ahead count, and a step aside costs
    // twice a step ahead, so a row or column is followed before a diagonal.
    static int Nearest(const UiRect& from, Move move, std::span<const UiRect> targets);

    // The ring around the focused target, over everything drawn before it.
    // `pixels` is the ring's width in window pixels.
    static void AppendRing(UiDrawList& out, float pixels);

private:
    struct Target {
        Ref<GameObject> Object;
        UiRect Rect;
        bool Default = false;
        bool Cancel = false;
    };
    static void Collect();
    static int IndexOf(const GameObject* object);
    static int Resolve();
    static int StepFromKeys();
    static void Remember(GameObject* object);
    static void Press(const Target& target);

    // The targets of the last scan, front-most first.
    static inline std::vector<Target> _targets;
    static inline Ref<GameObject> _focus;
    static constexpr int HistorySize = 8;
    static inline Ref<GameObject> _history[HistorySize];
    static inline bool _ring = false;
    static inline int _heldMove = -1;
    static inline int _heldTicks = 0;
};

} // namespace zk
