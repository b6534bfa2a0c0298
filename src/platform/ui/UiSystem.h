#pragma once
// The UI of one scene: lays out every canvas, builds the frame's draw list
// for the renderer, and finds the topmost pointer target.
//
// Canvases register themselves when created. The front end calls
// BuildFrame (active and persistent scenes) once per rendered frame, after the
// camera has been published; hit tests lay out on their own, so pointer
// events and tests work headless at the last known screen size
// (1920x1080 until a frame is built).

#include "platform/core/Scene.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiMath.h"
#include "platform/ui/UiMesh.h"

#include <optional>
#include <vector>

namespace zk {

class Canvas;
class Graphic;
class RectTransform;
class UiGroup;
class FollowWorldPoint;

class UiSystem final : public SceneService {
public:
    explicit UiSystem(Scene& scene);
    int Order() const override { return 1000; }

    // Clears `out` and fills it with this scene's UI.
    void BuildDrawList(UiDrawList& out, Vec2 screenSize);
    // Clears `out` and fills it with the UI of the active scene, then of the
    // persistent one (objects kept across scene loads).
    static void BuildFrame(UiDrawList& out, Vec2 screenSize);

    // Lays out at the last screen size without drawing: the size the last
    // draw was given, or the Screen's until something draws (headless runs).
    void Layout();
    Vec2 ScreenSize() const { return _screen; }

    struct Hit {
        GameObject* Object = nullptr;
        Graphic* Target = nullptr;
    };
    // Topmost raycast target under a window pixel; lays out first unless told
    // the layout is fresh (a scan of many points after one Layout).
    bool Raycast(Vec2 screen, Hit& hit, bool layOut = true);
    // The same over everything on screen. The persistent scene's UI is drawn
    // over the active scene's (BuildFrame), so it is hit first: an overlay
    // kept across scene loads covers the game's screens for clicks too.
    static bool RaycastScenes(Vec2 screen, Hit& hit, bool layOut = true);
    // Appends the objects laid out by the last layout, in drawing order.
    void CollectLaidOut(std::vector<GameObject*>& out) const;

    // Keyboard and controller focus (UiFocus) steps once a tick, before the
    // scenes' updates: in the active scene, or in the persistent one when the
    // active scene has no UI.
    void PreUpdate() override;

    void Register(Canvas& canvas);

    struct FrameStats {
        uint32_t Canvases = 0;
        uint32_t Nodes = 0;
        uint32_t Graphics = 0;
    };
    const FrameStats& Stats() const { return _stats; }

private:
    struct Ctx {
        Affine2 ToScreen;
        Vec2 Size{0.0f};
        // How far the screen's unsafe edges reach into this rectangle (left, top, right, bottom).
        Vec4 Safe{0.0f};
        float Alpha = 1.0f;
        float PixelScale = 1.0f;
        bool Raycasts = true;
        std::optional<UiRect> Clip;
    };
    struct Entry {
        Ctx Geo;
        uint32_t FirstGraphic;
        uint32_t GraphicCount;
        GameObject* Object;
    };
    struct Parts {
        RectTransform* Rect = nullptr;
        UiGroup* Group = nullptr;
        Canvas* OwnCanvas = nullptr;
        FollowWorldPoint* Follower = nullptr;
        bool Mask = false;
    };

    void Append(UiDrawList& out, Vec2 screenSize);
    void Prune();
    void CollectLayers();
    static bool HasCanvasAbove(const Transform& node);
    Ctx RootContext(const Canvas& canvas) const;
    bool ParentContext(Transform& node, Ctx& out);
    Parts Classify(const GameObject& go, bool collectGraphics);
    static void Place(Transform& t, const Parts& p, const Ctx& parent, Ctx& out);
    // A group fades and may stop hits below it; a mask clips what lies below it.
    static void ApplyGroup(const Parts& p, Ctx& ctx);
    static void ApplyMask(const Parts& p, Ctx& ctx);
    void Walk(Transform& t, const Ctx& parent, const Canvas* layer, bool isLayerRoot);

    Scene& _scene;
    Vec2 _screen{1920.0f, 1080.0f};
    bool _screenGiven = false;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Canvas*> _layers;
    std::vector<Entry> _entries;
    std::vector<Graphic*> _graphics;
    std::vector<Transform*> _chain;
    UiMesh _mesh;
    FrameStats _stats;
};

} // namespace zk
