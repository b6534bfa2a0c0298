#pragma once
// Compiles a glibc locale (for example "de_DE") into the build tree once and
// points LOCPATH at it, so culture tests run without installed locales.

#include <string>

namespace zktest {

// The loadable name ("de_DE.UTF-8"), or empty when it cannot be built here.
std::string EnsureTestLocale(const std::string& base);

} // namespace zktest
