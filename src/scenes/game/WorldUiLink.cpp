/*
 * Creates the UI object and the link on its target together; from then on the target's enable,
 * disable and destroy callbacks drive the UI object.
 */
#include "scenes/game/WorldUiLink.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/FollowWorldPoint.h"

namespace zarvok {

zk::GameObject* WorldUiLink::Create(zk::GameObject& target, std::string name, zk::Vec3 offset)
{
    zk::GameObject* canvas = target.scene().Find("WorldCanvas");
    if (!canvas)
        return nullptr;
    zk::GameObject& ui = target.scene().CreateObject(std::move(name), &canvas->transform());
    auto& follow = ui.AddComponent<zk::FollowWorldPoint>();
    follow.Target = &target;
    follow.WorldOffset = offset;
    auto& link = target.AddComponent<WorldUiLink>();
    link.Ui = &ui;
    // Matches the target's present state, since a target that is already inactive sends no disable
    // callback to hide the new object.
    ui.SetActive(target.ActiveInHierarchy());
    return &ui;
}

void WorldUiLink::OnEnable()
{
    if (zk::GameObject* ui = Ui.Get())
        ui->SetActive(true);
}

void WorldUiLink::OnDisable()
{
    if (zk::GameObject* ui = Ui.Get())
        ui->SetActive(false);
}

void WorldUiLink::OnDestroy()
{
    // The UI object may have gone first, so each callback tests the reference.
    if (zk::GameObject* ui = Ui.Get())
        zk::Destroy(*ui);
}

} // namespace zarvok
