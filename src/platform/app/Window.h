#pragma once
// The game's SDL window with its GL context: OpenGL 3.3 core where the
// driver has it, else OpenGL ES 3.0. Resizable and high-DPI aware.

#include "platform/app/AppOptions.h"
#include "platform/core/Math.h"
#include "platform/render/gl/GlShaders.h"

#include <SDL2/SDL.h>

#include <string>

namespace zk {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts SDL video and controllers, opens the window and makes its context current.
    bool Open(const AppOptions& options, std::string& error);
    SDL_Window* Sdl() const { return _window; }
    gl::Dialect Dialect() const { return _dialect; }

    Vec2 DrawableSize() const;
    // Drawable pixels per window point.
    float DpiScale() const;
    bool Fullscreen() const;
    void SetFullscreen(bool on);
    void Swap() { SDL_GL_SwapWindow(_window); }
    bool VSync() const { return _vsync; }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    gl::Dialect _dialect = gl::Dialect::Desktop330;
    bool _vsync = false;
    bool _sdlStarted = false;
};

} // namespace zk
