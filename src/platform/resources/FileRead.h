#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zk {

enum class FileReadStatus { Ok, CannotOpen, ReadFailed };

// Reads a whole file. On anything but Ok the output holds no usable content:
// callers never see a file cut short by a read that failed part way.
FileReadStatus ReadWholeFile(const std::filesystem::path& path, std::string& out);
FileReadStatus ReadWholeFile(const std::filesystem::path& path, std::vector<unsigned char>& out);

} // namespace zk
