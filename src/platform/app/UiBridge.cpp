/*
 * Passes each call on to the installed backend, or drops it when there is none.
 */
#include "platform/app/UiBridge.h"

namespace zk {

void UiBridge::BuildDrawList(UiDrawList& out, Vec2 screenSize)
{
    // Cleared before the backend is checked, so that without one the caller gets an empty list and
    // not the previous frame's.
    out.Clear();
    if (_backend)
        _backend->BuildDrawList(out, screenSize);
}

void UiBridge::PointerDown(int pointerId, Vec2 p)
{
    if (_backend)
        _backend->PointerDown(pointerId, p);
}

void UiBridge::PointerMove(int pointerId, Vec2 p)
{
    if (_backend)
        _backend->PointerMove(pointerId, p);
}

void UiBridge::PointerUp(int pointerId, Vec2 p)
{
    if (_backend)
        _backend->PointerUp(pointerId, p);
}

void UiBridge::TextInput(std::string_view utf8)
{
    if (_backend && !utf8.empty())
        _backend->TextInput(utf8);
}

void UiBridge::KeyBackspace()
{
    if (_backend)
        _backend->KeyBackspace();
}

} // namespace zk
