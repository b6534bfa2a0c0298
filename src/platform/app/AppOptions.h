#pragma once
// How the runner starts the game. src/main.cpp fills this from the command
// line and hands it to RunWindowed or RunHeadless (App.h).

#include <string>
#include <string_view>

namespace zk {

class FrameLog;

struct AppOptions {
    std::string Title = "Zarvok";
    int Width = 1280;  // window size in screen points (--size WxH)
    int Height = 720;
    bool Fullscreen = false; // --fullscreen; --windowed clears it
    // --screenshot FILE --screenshot-after T: after T seconds of play, write
    // the frame to FILE as a PNG and quit (exit code 1 if it cannot be written).
    std::string ScreenshotFile;
    double ScreenshotAfter = 0.0;
    // Where F12 screenshots go; empty means the player's data directory.
    std::string DataDirectory;
    // Ticks a frame may run to catch up after a slow frame; the rest of the
    // backlog is dropped so that the game slows down instead of spiralling.
    int MaxTicksPerFrame = 4;
    bool ShowStats = false; // the F3 overlay from the start
    bool VSync = true;
    // Ask for OpenGL ES 3.0 (the phones' dialect) even where desktop GL exists.
    bool PreferGles = false;
    // Headless: stop after this many seconds of play; negative runs until the game quits.
    double RunSeconds = -1.0;
    // Where the window records each drawn frame's draw calls, triangles and
    // time; null records nothing. Set by the run driver, which owns the log.
    FrameLog* Frames = nullptr;
};

// Parses "WxH" (for --size). Both sides must be whole numbers from 64 to 16384.
bool ParseWindowSize(std::string_view text, int& width, int& height);

} // namespace zk
