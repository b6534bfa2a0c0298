#pragma once
// The libraries under the engine talk on their own: SDL through its log, and
// ALSA (which SDL's audio backend loads) straight to stderr, eight lines on a
// machine without a sound card. RouteLibraryLogs sends both into our log, as
// information (SDL's errors as warnings), so that they land in the log file
// and reach the console only with --verbose. Call it before SDL's audio or
// video starts; calling it again does nothing.

namespace zk {

void RouteLibraryLogs();

} // namespace zk
