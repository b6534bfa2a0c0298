/*
 * Forwards drawing to UiSystem and input to UiInput, holding no state of its own.
 */
#include "platform/app/UiSystemBackend.h"

#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"

namespace zk {

void UiSystemBackend::BuildDrawList(UiDrawList& out, Vec2 screenSize) { UiSystem::BuildFrame(out, screenSize); }
void UiSystemBackend::PointerDown(int pointerId, Vec2 p) { UiInput::PointerDown(pointerId, p); }
void UiSystemBackend::PointerMove(int pointerId, Vec2 p) { UiInput::PointerMove(pointerId, p); }
void UiSystemBackend::PointerUp(int pointerId, Vec2 p) { UiInput::PointerUp(pointerId, p); }
void UiSystemBackend::TextInput(std::string_view utf8) { UiInput::TextInput(utf8); }
void UiSystemBackend::KeyBackspace() { UiInput::KeyBackspace(); }

UiSystemBackend& UiSystemBackend::Instance()
{
    // Created on the first call and kept until the program ends, so its address can be given to
    // UiBridge, which does not take ownership.
    static UiSystemBackend backend;
    return backend;
}

} // namespace zk
