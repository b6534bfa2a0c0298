#pragma once
// Where the front end meets the UI system: each frame it asks for the UI's
// draw list, and it forwards pointer, text and editing keys to it. The UI
// installs a backend; without one the UI draws nothing and input to it is
// dropped (the game still runs).

#include "platform/core/Math.h"
#include "platform/render/UiDrawList.h"

#include <string_view>

namespace zk {

class UiBackend {
public:
    virtual ~UiBackend() = default;
    virtual void BuildDrawList(UiDrawList& out, Vec2 screenSize) = 0;
    virtual void PointerDown(int pointerId, Vec2 windowPx) = 0;
    virtual void PointerMove(int pointerId, Vec2 windowPx) = 0;
    virtual void PointerUp(int pointerId, Vec2 windowPx) = 0;
    virtual void TextInput(std::string_view utf8) = 0;
    virtual void KeyBackspace() = 0;
};

class UiBridge {
public:
    // The caller keeps ownership; nullptr removes the backend.
    static void SetBackend(UiBackend* backend) { _backend = backend; }
    static UiBackend* Backend() { return _backend; }

    // Clears `out`, then lets the UI fill it.
    static void BuildDrawList(UiDrawList& out, Vec2 screenSize);
    // Pointer 0 is the mouse; touches are 1 and up. Positions in window pixels.
    static void PointerDown(int pointerId, Vec2 windowPx);
    static void PointerMove(int pointerId, Vec2 windowPx);
    static void PointerUp(int pointerId, Vec2 windowPx);
    static void TextInput(std::string_view utf8);
    static void KeyBackspace();

private:
    static inline UiBackend* _backend = nullptr;
};

} // namespace zk
