#include "level/ModeBase.h"

#include "level/TooltipMissionLeft.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <string>

namespace zarvok {

bool ModeBase::IsHintMark(int32_t maxValue, int32_t left)
{
    if (maxValue >= 10)
        return left == 10 || left == 5 || left == 1;
    if (maxValue >= 5)
        return left == 6 || left == 3 || left == 1;
    return left == 4 || left == 2 || left == 1;
}

void ModeBase::SetBar(float fill)
{
    if (zk::GameObject* bar = Bar.Get())
        bar->transform().SetLocalScale(Vec3(std::clamp(fill, 0.0f, 1.0f), 1.0f, 1.0f));
}

void ModeBase::Init(int32_t maxValue)
{
    _maxValue = maxValue;
    SetBar(0.0f);
    if (zk::Label* txt = TxtValue.Get())
        txt->SetText("0/" + std::to_string(maxValue));
}

void ModeBase::UpdateValue(int32_t val)
{
    _total += val;
    if (zk::Label* txt = TxtValue.Get())
        txt->SetText(std::to_string(_total) + "/" + std::to_string(_maxValue));
    // A target of 0 is met from the start: a full bar rather than a division by zero.
    SetBar(_maxValue > 0 ? static_cast<float>(_total) / static_cast<float>(_maxValue) : 1.0f);
    const int32_t left = _maxValue - _total;
    if (IsHintMark(_maxValue, left))
        TooltipMissionLeft::Instance().Show(left);
    if (_total >= _maxValue)
        FinishCallback.Invoke();
}

void ModeBase::UpdateValueDirect(int32_t val)
{
    if (zk::Label* txt = TxtValue.Get())
        txt->SetText(std::to_string(val) + "/" + std::to_string(_maxValue));
    // Level 1 is an empty bar and the target level a full one; a target of 1 is full at once.
    SetBar(_maxValue > 1 ? static_cast<float>(val - 1) / static_cast<float>(_maxValue - 1) : 1.0f);
    if (val >= _maxValue)
        FinishCallback.Invoke();
}

} // namespace zarvok
