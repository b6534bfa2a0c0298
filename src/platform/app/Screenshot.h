#pragma once
// PNG screenshots.

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// Writes RGBA rows (top to bottom) as a PNG, creating the folder if needed.
// On failure returns false and says why in `error`.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

// A new file name in `directory` for a screenshot taken now:
// "zarvok-YYYYMMDD-HHMMSS.png", with "-2", "-3"... when taken within the same second.
std::string NextScreenshotPath(const std::string& directory);

} // namespace zk
