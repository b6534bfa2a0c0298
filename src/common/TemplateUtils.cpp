/*
 * Instantiates a template into the active scene and names the result; the longer overload builds
 * on the shorter one and then scales and places it.
 */
#include "common/TemplateUtils.h"

#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"

namespace zarvok {

zk::GameObject* TemplateUtils::LoadTemplate(std::string_view path, bool setActive, zk::Transform* parent)
{
    zk::GameObject* o = zk::Resources::Instantiate(path, zk::SceneManager::Active(), parent, setActive);
    if (o)
        o->SetName(zk::LastPathSegment(path));
    return o;
}

zk::GameObject* TemplateUtils::LoadTemplate(std::string_view path, bool setActive, zk::Transform* parent,
                                            float scale, zk::Vec3 position)
{
    zk::GameObject* o = LoadTemplate(path, setActive, parent);
    if (o) {
        o->transform().SetLocalScale(zk::Vec3(scale));
        // Set once the parent is in place, because this is a world position and not an offset from
        // the parent.
        o->transform().SetPosition(position);
    }
    return o;
}

} // namespace zarvok
