#pragma once
// How the bots find the buttons they press: by object name under a root,
// and the "Root/child/.../object" path the UI driver clicks by (the path a
// tap takes, never a caption, which the string tables may change).

#include <string>
#include <string_view>

namespace zk {
class GameObject;
class Transform;
} // namespace zk

namespace zarvok::ui_paths {

std::string PathOf(const zk::GameObject& go);
// Depth first, `from` itself included; null when absent.
zk::GameObject* FindNamed(zk::Transform& from, std::string_view name);
// Searches every root of the active scene.
zk::GameObject* FindInScene(std::string_view name);
// `go` when it is active in the hierarchy, else null.
zk::GameObject* Active(zk::GameObject* go);

} // namespace zarvok::ui_paths
