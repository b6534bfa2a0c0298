// The memory floor of a windowed run: a window with the game's GL context (the
// same attributes, through the engine's Window) that clears and swaps at 60 fps
// and draws nothing. bench/window_memory.sh sets the game's peak RSS against it.
//   bench_bare_window [--size WxH] [--seconds S]

#include "platform/app/AppOptions.h"
#include "platform/app/Window.h"

#include <SDL2/SDL.h>
#include "platform/render/gl/GlApi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    zk::AppOptions o;
    double seconds = 8.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (!zk::ParseWindowSize(argv[++i], o.Width, o.Height)) {
                std::fprintf(stderr, "bench_bare_window: bad --size %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: bench_bare_window [--size WxH] [--seconds S]\n");
            return 2;
        }
    }
    zk::Window window;
    std::string error;
    if (!window.Open(o, error)) {
        std::fprintf(stderr, "bench_bare_window: %s\n", error.c_str());
        return 1;
    }
    const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
    bool quit = false;
    while (!quit && double(SDL_GetPerformanceCounter() - start) / double(freq) < seconds) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            quit = quit || e.type == SDL_QUIT;
        zk::Vec2 size = window.DrawableSize();
        glViewport(0, 0, int(size.x), int(size.y));
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Swap();
        if (!window.VSync())
            SDL_Delay(16);
    }
    return 0;
}
