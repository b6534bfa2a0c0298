/*
 * Writes pixel data to a PNG file and picks unused, time-stamped names for such files.
 */
#include "platform/app/Screenshot.h"

#include <stb_image_write.h>

#include <ctime>
#include <filesystem>
#include <system_error>

namespace zk {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error)
{
    // The sizes are widened to size_t before multiplying, so a large image cannot overflow int. A
    // buffer longer than needed is accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
        error = "no image to write";
        return false;
    }
    std::filesystem::path p(path);
    std::error_code ec;
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    if (ec) {
        error = "cannot create " + p.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The last argument is the row stride: 4 bytes per pixel with no padding between rows.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string NextScreenshotPath(const std::string& directory)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path dir(directory);
    std::string base = std::string("zarvok-") + stamp;
    std::filesystem::path p = dir / (base + ".png");
    // The name is only checked, not reserved, so write the file before asking for another.
    for (int n = 2; std::filesystem::exists(p); ++n)
        p = dir / (base + "-" + std::to_string(n) + ".png");
    return p.string();
}

} // namespace zk
