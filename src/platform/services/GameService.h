#pragma once
// The platform's game services (sign-in of the local player). The game has
// no leaderboards or achievements, so sign-in is all there is.

#include <functional>

namespace zk {

class GameService {
public:
    virtual ~GameService() = default;
    // Calls `done` with whether the player is signed in now.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
};

} // namespace zk
