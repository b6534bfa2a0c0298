#pragma once
// The UI backend the front ends use unless a test installs its own: the
// scenes' canvases (UiSystem) and the UI's event system (UiInput).

#include "platform/app/UiBridge.h"

namespace zk {

class UiSystemBackend final : public UiBackend {
public:
    void BuildDrawList(UiDrawList& out, Vec2 screenSize) override;
    void PointerDown(int pointerId, Vec2 windowPx) override;
    void PointerMove(int pointerId, Vec2 windowPx) override;
    void PointerUp(int pointerId, Vec2 windowPx) override;
    void TextInput(std::string_view utf8) override;
    void KeyBackspace() override;

    static UiSystemBackend& Instance();
};

} // namespace zk
