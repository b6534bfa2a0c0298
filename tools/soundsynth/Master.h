#pragma once
// The last stage of every clip: no DC offset, and a loudness set by the
// clip's kind, so that effects, interface sounds and music sit together
// whatever each recipe's own level was. Peaks stay under a ceiling.

#include "Synth.h"

namespace soundsynth {

enum class ClipKind { Effect, Interface, Music };

// Target loudness per kind, in dBFS: effects carry the game, interface
// sounds sit under them, music sits under both.
float TargetLoudnessDb(ClipKind kind);
// No sample goes above this (-1 dBFS).
constexpr float PeakCeiling = 0.891f;

// Loudness in dBFS: the whole clip's RMS for a loop, the loudest 400 ms
// window's RMS for a one-shot (what a player hears of a short sound).
float LoudnessDb(const Buffer& b, bool loop);
// The mean sample value.
float DcOffset(const Buffer& b);

// Removes DC, sets the kind's loudness, soft-limits peaks to the ceiling;
// one-shots get fades at both ends, loops keep their seam.
Buffer Master(Buffer b, ClipKind kind);

} // namespace soundsynth
