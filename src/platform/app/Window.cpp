/*
 * Opens an SDL window with a GL context and answers questions about its size and mode. Open must
 * succeed before the other methods are used, as they pass the window straight to SDL. The
 * destructor undoes whatever part of Open was completed.
 */
#include "platform/app/Window.h"

#include "platform/core/Log.h"

#include "platform/render/gl/GlApi.h"

namespace zk {

Window::~Window()
{
    // Released in reverse order of creation: the context belongs to the window, and the window to
    // the video subsystem.
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_sdlStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool Window::Open(const AppOptions& o, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    // Set only after a successful start, so the destructor's quit matches exactly one init.
    _sdlStarted = true;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = o.Width > 0 ? o.Width : 1280, h = o.Height > 0 ? o.Height : 720;

    struct Try {
        int Profile, Major, Minor;
        gl::Dialect D;
    };
    const Try tries[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, gl::Dialect::Desktop330},
                         {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, gl::Dialect::Es300}};
    for (int n = 0; n < 2; ++n) {
        // Desktop GL is tried first, or GLES first when preferred; the other one is the fallback.
        const Try& t = tries[o.PreferGles ? 1 - n : n];
        // These attributes must be set before the window is created, because SDL chooses its pixel
        // format from them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, t.Profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, t.Major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, t.Minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        _window = SDL_CreateWindow(o.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!_window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        _context = SDL_GL_CreateContext(_window);
        if (_context) {
            _dialect = t.D;
            break;
        }
        error = std::string("cannot create a GL context: ") + SDL_GetError();
        // The window was made for the profile that failed, so the next attempt starts with a new
        // one.
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    // The error text is that of the last attempt. It may also be filled when the fallback
    // succeeded, so callers must go by the return value.
    if (!_context)
        return false;
    // A context must be current before the GL functions are loaded and glGetString is called.
    SDL_GL_MakeCurrent(_window, _context);
    if (const int missing = gl::LoadGlFunctions(SDL_GL_GetProcAddress); missing > 0)
        Log::Info("Window: the driver lacks " + std::to_string(missing) + " GL entry points");
    // Some servers (Xvfb) refuse a swap interval; the frame loop then paces itself.
    _vsync = o.VSync && SDL_GL_SetSwapInterval(1) == 0;
    if (!o.VSync)
        SDL_GL_SetSwapInterval(0);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("Window: ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
    return true;
}

Vec2 Window::DrawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return Vec2(float(w), float(h));
}

float Window::DpiScale() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    Vec2 d = DrawableSize();
    // A window 1280 points wide with 2560 drawable pixels gives 2. A width of zero gives 1, which
    // avoids a division by zero.
    return w > 0 ? d.x / float(w) : 1.0f;
}

// SDL's desktop fullscreen flag contains this bit, so both kinds of fullscreen are recognised.
bool Window::Fullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool on)
{
    // A failed switch is only logged; Fullscreen still reports the real state because it asks SDL.
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Window: cannot switch fullscreen: ") + SDL_GetError());
}

} // namespace zk
