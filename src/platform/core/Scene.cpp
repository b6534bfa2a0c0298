/*
 * Owns a set of game objects and drives them one frame at a time. RunFrame goes from pending
 * Starts through Updates, routines and LateUpdates to destruction, with service hooks before,
 * between and after the update stages. The objects in _objects own their components, while
 * _components, _roots and the queues hold plain pointers that must be dropped before the memory
 * goes. Destroy calls only queue work, and ProcessDestroyed carries it out at the end of the frame
 * or in Clear.
 */
#include "platform/core/Scene.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace zk {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent)
{
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    _objects.push_back(std::move(owned));
    _roots.push_back(&o);
    if (parent)
        o.transform().SetParent(parent, false);
    return o;
}

void Scene::RootAdded(GameObject& o) { _roots.push_back(&o); }

void Scene::RootRemoved(GameObject& o)
{
    auto it = std::find(_roots.begin(), _roots.end(), &o);
    if (it != _roots.end())
        _roots.erase(it);
}

size_t Scene::RootIndexOf(const GameObject& o) const
{
    auto it = std::find(_roots.begin(), _roots.end(), &o);
    // Gives _roots.size() for an object that is not a root.
    return static_cast<size_t>(it - _roots.begin());
}

void Scene::SetRootIndex(GameObject& o, size_t index)
{
    // The index counts places after the removal: with roots A, B, C, moving A to 2 gives B, C, A.
    RootRemoved(o);
    if (index > _roots.size())
        index = _roots.size();
    _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(index), &o);
}

void Scene::Register(Component& c) { _components.push_back(&c); }

void Scene::QueueStart(Component& c) { _startQueue.push_back(&c); }

void Scene::AddService(std::type_index type, std::unique_ptr<SceneService> s)
{
    // A service made by a hook of another service (a contact handler that
    // starts a tween, say) must not move the list under the walk.
    if (_servicePhase > 0)
        _pendingServices.push_back(ServiceEntry{type, std::move(s)});
    else
        InsertService(ServiceEntry{type, std::move(s)});
}

void Scene::InsertService(ServiceEntry entry)
{
    int order = entry.Instance->Order();
    // Goes before the first higher order, so services of equal order keep the order they were
    // added in.
    auto it = std::find_if(_services.begin(), _services.end(),
                           [order](const ServiceEntry& e) { return e.Instance->Order() > order; });
    _services.insert(it, std::move(entry));
}

template <class F>
void Scene::EachService(F&& f)
{
    // A counter rather than a flag, since a hook may start another walk; waiting services go in
    // only when the outermost one ends.
    ++_servicePhase;
    for (auto& s : _services)
        f(*s.Instance);
    --_servicePhase;
    if (_servicePhase == 0 && !_pendingServices.empty()) {
        for (auto& e : _pendingServices)
            InsertService(std::move(e));
        _pendingServices.clear();
    }
}

void Scene::MarkDestroying(GameObject& o)
{
    // The flag queues an object once, however often it or a parent is destroyed.
    if (o._destroying)
        return;
    o._destroying = true;
    _destroyQueue.push_back(&o);
    for (Transform* c : o.transform().Children())
        MarkDestroying(c->gameObject());
}

void Scene::Destroy(GameObject& object)
{
    // The object keeps running until the end of the frame; finds skip it at once.
    MarkDestroying(object);
}

void Scene::Destroy(Component& component)
{
    if (component._destroyQueued || component._destroying)
        return;
    component._destroyQueued = true;
    _componentDestroyQueue.push_back(&component);
}

void Scene::Destroy(GameObject& object, float seconds)
{
    if (seconds <= 0.0f) {
        Destroy(object);
        return;
    }
    // Held as a Ref, so a target freed before its time simply reads as empty.
    _timedDestroys.push_back({Ref<GameObject>(object), Time::Seconds() + seconds});
}

GameObject* Scene::Find(std::string_view name) const
{
    for (auto& o : _objects)
        if (!o->IsDestroying() && o->Name() == name && o->ActiveInHierarchy())
            return o.get();
    return nullptr;
}

void Scene::RunFrame()
{
    EachService([](SceneService& s) { s.PreUpdate(); });

    // Start, once, before the first Update. Starts may queue more starts.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        c->_startQueued = false;
        // A component that is no longer live leaves the queue without starting.
        if (c->_live && !c->_started) {
            // Set before the call, so that being queued again inside Start cannot run it twice.
            c->_started = true;
            c->Start();
        }
    }
    _startQueue.clear();

    // Components added during the walk wait for the next frame.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        // Checked at each step because an earlier Update may have changed either flag.
        if (c->_live && c->_started)
            c->Update();
    }

    _routines.Tick();

    EachService([](SceneService& s) { s.PostUpdate(); });

    // Counted again, so components added since Update are in range, though passed over until
    // started.
    const size_t lateCount = _components.size();
    for (size_t i = 0; i < lateCount; ++i) {
        Component* c = _components[i];
        if (c->_live && c->_started)
            c->LateUpdate();
    }

    EachService([](SceneService& s) { s.PostLateUpdate(); });

    if (!_timedDestroys.empty()) {
        double now = Time::Seconds();
        // Destroy only queues, so the Ref still resolves here, and ProcessDestroyed below frees
        // the object this frame. An object given 2 seconds at time 10 goes in the first frame at
        // about 12 or later.
        for (size_t i = 0; i < _timedDestroys.size(); ++i)
            if (_timedDestroys[i].At <= now + 1e-6)
                if (GameObject* o = _timedDestroys[i].Target.Get())
                    Destroy(*o);
        std::erase_if(_timedDestroys,
                      [now](const TimedDestroy& t) { return t.At <= now + 1e-6 || !t.Target; });
    }

    ProcessDestroyed();
}

void Scene::ProcessDestroyed()
{
    // OnDisable and OnDestroy may destroy more: loop until nothing is queued.
    std::vector<Component*> comps;
    std::vector<GameObject*> objs;
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        comps.clear();
        objs.clear();
        comps.swap(_componentDestroyQueue);
        objs.swap(_destroyQueue);
        auto retire = [](Component* c) {
            // A component may be queued by itself and also through its object; the flag makes the
            // second visit do nothing.
            if (!c->_destroying) {
                c->_destroying = true;
                c->Refresh(); // OnDisable, routines stopped
            }
        };
        for (Component* c : comps)
            retire(c);
        for (GameObject* o : objs)
            for (size_t i = 0; i < o->_components.size(); ++i)
                retire(o->_components[i].get());
        // A second pass: the whole batch is retired before its first OnDestroy runs.
        auto finish = [](Component* c) {
            if (!c->_destroyed) {
                c->_destroyed = true;
                c->OnDestroy();
            }
        };
        for (Component* c : comps)
            finish(c);
        for (GameObject* o : objs)
            for (size_t i = 0; i < o->_components.size(); ++i)
                finish(o->_components[i].get());

        // Unlink and free.
        auto dead = [](const Component* c) { return c->_destroyed; };
        std::erase_if(_components, dead);
        std::erase_if(_startQueue, dead);
        for (Component* c : comps) {
            if (c->_gameObject->_destroying)
                continue; // goes with its object
            auto& list = c->_gameObject->_components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (GameObject* o : objs) {
            Transform& t = o->transform();
            // Only the top of a destroyed tree needs unlinking; lower objects go together with
            // their parent.
            if (t.Parent() && !t.Parent()->gameObject()._destroying)
                t.DetachForDestroy();
            else if (!t.Parent())
                RootRemoved(*o);
        }
        std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_destroying; });
    }
}

void Scene::Clear()
{
    EachService([](SceneService& s) { s.OnSceneUnload(); });
    _routines.StopAll();
    for (GameObject* r : std::vector<GameObject*>(_roots))
        Destroy(*r);
    ProcessDestroyed();
    // Services go after the objects, so they still exist while OnDisable and OnDestroy run.
    _services.clear();
    _pendingServices.clear();
    _timedDestroys.clear();
}

// Moves an object and its descendants out of the scene, handing ownership to the caller. They are
// not destroyed: no OnDisable or OnDestroy is called here, but their routines are stopped and
// AdoptTree does not bring them back. The root comes first in the result, which AdoptTree relies
// on.
std::vector<std::unique_ptr<GameObject>> Scene::ReleaseTree(GameObject& root)
{
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        for (Transform* c : o->transform().Children())
            stack.push_back(&c->gameObject());
    }
    std::vector<std::unique_ptr<GameObject>> out;
    for (GameObject* o : tree) {
        auto it = std::find_if(_objects.begin(), _objects.end(),
                               [&](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        if (it == _objects.end())
            continue;
        out.push_back(std::move(*it));
        _objects.erase(it);
        for (auto& c : o->_components) {
            std::erase(_components, c.get());
            std::erase(_startQueue, c.get());
            c->_startQueued = false;
            _routines.StopOwned(c->Handle());
        }
    }
    RootRemoved(root);
    return out;
}

void Scene::AdoptTree(std::vector<std::unique_ptr<GameObject>> tree)
{
    if (tree.empty())
        return;
    _roots.push_back(tree.front().get());
    for (auto& o : tree) {
        o->_scene = this;
        for (auto& c : o->_components) {
            _components.push_back(c.get());
            // Components that have already started are not started again; live ones still waiting
            // are queued for this scene's next Starts.
            if (c->_live && !c->_started) {
                c->_startQueued = true;
                _startQueue.push_back(c.get());
            }
        }
        _objects.push_back(std::move(o));
    }
}

} // namespace zk
