#pragma once
// A private X server for tests that need a real window: Xvfb picks a free
// display itself (-displayfd), so parallel tests never collide. The server
// is stopped when this object goes. DISPLAY and SDL_VIDEODRIVER point at it
// while it lives and are put back afterwards.

#include <string>

namespace zk::test {

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False (with the reason) when no server could be started.
    bool Start(int width, int height, std::string& why);
    const std::string& Name() const { return _name; }

private:
    int _pid = -1;
    std::string _name;
    std::string _oldDisplay, _oldDriver;
    bool _hadDisplay = false, _hadDriver = false;
};

} // namespace zk::test
