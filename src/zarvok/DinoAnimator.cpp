/*
 * Keeps bools and trigger counts in one fixed array, where a name takes a slot at its first set or
 * trigger and keeps it. Setters store the value first and then tell the bound sink, so a sink that
 * reads back sees the new state. Reads never take a slot.
 */
#include "zarvok/DinoAnimator.h"

#include "platform/core/Log.h"

namespace zarvok {

DinoAnimator::Parameter* DinoAnimator::Find(std::string_view name)
{
    for (int i = 0; i < _count; ++i)
        if (_parameters[i].Name == name)
            return &_parameters[i];
    return nullptr;
}

const DinoAnimator::Parameter* DinoAnimator::Find(std::string_view name) const
{
    for (int i = 0; i < _count; ++i)
        if (_parameters[i].Name == name)
            return &_parameters[i];
    return nullptr;
}

DinoAnimator::Parameter* DinoAnimator::FindOrAdd(std::string_view name)
{
    if (Parameter* p = Find(name))
        return p;
    // A ninth name gets no slot, so its setter neither stores nor forwards anything.
    if (_count == MaxParameters) {
        zk::Log::Warning("DinoAnimator: too many parameters, ignoring " + std::string(name));
        return nullptr;
    }
    Parameter& p = _parameters[_count++];
    p.Name = name;
    return &p;
}

void DinoAnimator::SetBool(std::string_view name, bool value)
{
    if (Parameter* p = FindOrAdd(name)) {
        // The sink hears changes only. A new flag starts false, so setting it to false first is
        // silent, while a trigger is forwarded every time.
        if (p->Value == value)
            return;
        p->Value = value;
        if (_sink.OnBool)
            _sink.OnBool(name, value);
    }
}

bool DinoAnimator::GetBool(std::string_view name) const
{
    const Parameter* p = Find(name);
    return p && p->Value;
}

void DinoAnimator::SetTrigger(std::string_view name)
{
    if (Parameter* p = FindOrAdd(name)) {
        ++p->Triggers;
        if (_sink.OnTrigger)
            _sink.OnTrigger(name);
    }
}

int DinoAnimator::TriggerCount(std::string_view name) const
{
    const Parameter* p = Find(name);
    return p ? p->Triggers : 0;
}

void DinoAnimator::Play(std::string_view state)
{
    _state = state;
    if (_sink.OnPlay)
        _sink.OnPlay(state);
}

} // namespace zarvok
