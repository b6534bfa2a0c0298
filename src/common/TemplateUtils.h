#pragma once
// Creates scene objects from templates stored by path in the resources (the
// level descriptions, the arena marker label).

#include "platform/core/GameObject.h"

#include <string_view>

namespace zarvok {

class TemplateUtils {
public:
    // nullptr (and nothing created) when the resources hold nothing under `path`.
    // The object is named after the last segment of `path`.
    static zk::GameObject* LoadTemplate(std::string_view path, bool setActive, zk::Transform* parent);
    // Then sets the local scale to `scale` on all axes and the world position to `position`.
    static zk::GameObject* LoadTemplate(std::string_view path, bool setActive, zk::Transform* parent, float scale,
                                        zk::Vec3 position);
    template <class T>
    static T* LoadTemplate(std::string_view path, bool setActive, zk::Transform* parent)
    {
        zk::GameObject* o = LoadTemplate(path, setActive, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

} // namespace zarvok
