#pragma once
// The drawable components that are active and enabled right now, in every
// loaded scene. Components add themselves in OnEnable and leave in OnDisable
// (which also runs before destruction), so the renderer never walks the
// whole scene tree nor sees a destroyed component.

#include <algorithm>
#include <vector>

namespace zk {

class MeshRenderer;
class Camera;
class Light;
class ParticleSystem;
class Sky;

class RenderRegistry {
public:
    template <class T>
    static std::vector<T*>& List()
    {
        static std::vector<T*> list;
        return list;
    }
    // Order is kept: the first camera and light enabled win (see Camera::Main).
    template <class T>
    static void Add(T* c)
    {
        auto& l = List<T>();
        if (std::find(l.begin(), l.end(), c) == l.end())
            l.push_back(c);
    }
    template <class T>
    static void Remove(T* c)
    {
        std::erase(List<T>(), c);
    }
};

} // namespace zk
