#include "platform/render/Screen.h"

namespace zk {

void Screen::Set(Vec2 pixels, float dpiScale)
{
    _size = glm::max(pixels, Vec2(1.0f));
    _dpiScale = dpiScale > 0.0f ? dpiScale : 1.0f;
}

} // namespace zk
