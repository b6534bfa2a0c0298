#pragma once
// The user's data directory for the game (screenshots; the settings store
// may share it): $XDG_DATA_HOME/zarvok, else ~/.local/share/zarvok, else
// ./zarvok-data. Not created here.

#include <string>

namespace zk {

std::string DefaultDataDirectory();

} // namespace zk
