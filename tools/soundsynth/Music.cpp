// The three music loops. Each is eight bars, rendered into a buffer of
// exactly that length; notes that ring past the end are folded back onto the
// start so the loop repeats without a seam.
#include "Clips.h"

#include <cmath>

namespace soundsynth {
namespace {

// Bpm must stay declared before Out, because Out's initialiser calls BeatSeconds(), which reads
// Bpm. At 128 BPM a beat is 0.46875 s, so 8 bars of 4 beats are 15 s, or 330750 samples.
struct Song {
    float Bpm;
    int Bars;
    Buffer Out;
    Song(float bpm, int bars) : Bpm(bpm), Bars(bars), Out(Samples(BeatSeconds() * 4.0f * static_cast<float>(bars))) {}
    float BeatSeconds() const { return 60.0f / Bpm; }
    void Add(const Buffer& b, float beat, float gain)
    {
        // The beat counts from the start of the song and must not be negative, since the result is
        // cast to size_t. Rounding happens once per note, so errors don't add up along the song:
        // at 128 BPM beat 0.25 is sample 2583.98, placed at 2584.
        MixInto(Out, b, static_cast<size_t>(std::lround(beat * BeatSeconds() * static_cast<float>(SampleRate))), gain,
                /*wrap=*/true);
    }
};

Buffer Kick()
{
    Osc o;
    // The pitch falls from 140 to 45 Hz in 0.08 s and stays there. The oscillator lives outside
    // the lambda so its phase carries over and the sweep has no jumps.
    return Render(0.35f, [&](float t, size_t) { return o.Sine(Sweep(t, 140.0f, 45.0f, 0.08f)) * Decay(t, 0.11f); });
}

Buffer Snare(uint32_t seed)
{
    Noise n(seed);
    Osc tone;
    Svf band;
    return Render(0.2f, [&](float t, size_t) {
        // The tone's shorter decay lets the noise outlast it, so the hit starts with a body and
        // ends as a hiss.
        return band.Band(n.White(), 1800.0f, 0.8f) * Decay(t, 0.05f) + 0.4f * tone.Sine(190.0f) * Decay(t, 0.03f);
    });
}

Buffer Hat(uint32_t seed, float tau)
{
    Noise n(seed);
    OnePole hp;
    return Render(0.08f, [&](float t, size_t) { return hp.High(n.White(), 7000.0f) * Decay(t, tau); });
}

Buffer Bass(int midi, float seconds)
{
    Osc a, sub;
    Svf f;
    float hz = NoteHz(midi);
    // The buffer runs 0.05 s past the note to leave room for the release, which begins at 0.005 +
    // 0.7 * seconds.
    return Render(seconds + 0.05f, [&](float t, size_t) {
        float env = Ahr(t, 0.005f, seconds * 0.7f, 0.04f);
        return (f.Low(a.Saw(hz), 300.0f + 900.0f * Decay(t, 0.08f), 1.5f) + 0.5f * sub.Sine(hz)) * env;
    });
}

Buffer Pad(const std::vector<int>& chord, float seconds)
{
    // Two saws per chord note, at 2k and 2k + 1, each with its own phase. Tuned 0.3% either side,
    // a 220 Hz note becomes about 219.3 and 220.7 Hz, which beat slowly against each other.
    std::vector<Osc> oscs(chord.size() * 2);
    Svf f;
    return Render(seconds + 0.4f, [&](float t, size_t) {
        float s = 0.0f;
        for (size_t k = 0; k < chord.size(); ++k) {
            float hz = NoteHz(chord[k]);
            s += oscs[2 * k].Saw(hz * 0.997f) + oscs[2 * k + 1].Saw(hz * 1.003f);
        }
        // Dividing by the chord size keeps the level alike for small and large chords, so a chord
        // needs at least one note. For pads of 0.3 s or more the release starts at `seconds` and
        // uses the extra 0.4 s.
        return f.Low(s, 1200.0f, 0.8f) * Ahr(t, 0.3f, seconds - 0.3f, 0.25f) / static_cast<float>(chord.size());
    });
}

Buffer Pluck(int midi, float seconds)
{
    Osc a;
    Svf f;
    float hz = NoteHz(midi);
    // The cutoff drops from 4000 toward 500 Hz faster than the volume fades, so the note turns
    // dull before it dies. `seconds` only sets where the tail is cut.
    return Render(seconds + 0.2f, [&](float t, size_t) {
        return f.Low(a.Saw(hz), 500.0f + 3500.0f * Decay(t, 0.05f), 1.0f) * Decay(t, 0.18f);
    });
}

Buffer Lead(int midi, float seconds)
{
    Osc a, vib;
    float hz = NoteHz(midi);
    return Render(seconds + 0.08f, [&](float t, size_t) {
        // The vibrato depth grows to 0.6% over the first 0.2 s, so a note starts on pitch.
        float v = 1.0f + 0.006f * vib.Sine(5.5f) * std::min(t / 0.2f, 1.0f);
        return a.Square(hz * v, 0.25f) * Ahr(t, 0.01f, seconds * 0.8f, 0.05f);
    });
}

// Call this last: it moves the samples out of the song, which is then no longer usable for mixing.
Buffer Finish(Song& s)
{
    // Soft saturation keeps the sum from spiking; no fades, it loops.
    for (float& x : s.Out)
        x = std::tanh(x);
    // Comes after tanh, which changes the peak; the other way round the result would not peak at
    // 0.8.
    Normalize(s.Out, 0.8f);
    return std::move(s.Out);
}

} // namespace

Buffer MakeMenuMusic()
{
    // Calm: A minor, Am F C G, pads, a walking bass and a plucked arpeggio.
    Song s(112.0f, 8);
    const std::vector<std::vector<int>> chords = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    // Drum hits are rendered once and reused, as Add only reads them; notes that depend on pitch
    // are rendered where they are placed.
    const Buffer kick = Kick();
    const Buffer hat = Hat(31, 0.015f);
    for (int bar = 0; bar < 8; ++bar) {
        // Each chord lasts two bars, so the four fill the eight-bar loop. The pad below is eight
        // beats long and starts on even bars to match; the last one's tail wraps onto the first
        // bar.
        const auto& c = chords[static_cast<size_t>(bar / 2)];
        float b0 = static_cast<float>(bar * 4);
        if (bar % 2 == 0)
            s.Add(Pad(c, s.BeatSeconds() * 8.0f), b0, 0.5f);
        s.Add(Bass(c[0] - 24, s.BeatSeconds() * 1.5f), b0, 0.6f);
        s.Add(Bass(c[0] - 24, s.BeatSeconds() * 0.5f), b0 + 2.0f, 0.5f);
        s.Add(Bass(c[0] - 12, s.BeatSeconds() * 0.5f), b0 + 3.5f, 0.4f);
        s.Add(kick, b0, 0.5f);
        s.Add(kick, b0 + 2.0f, 0.4f);
        for (int e = 0; e < 8; ++e) {
            s.Add(hat, b0 + 0.5f * static_cast<float>(e), e % 2 ? 0.12f : 0.07f);
            // Steps through the chord by twos, starting one tone later each bar, and goes up an
            // octave for the second half. Bar 0 plays 57 64 60 57, then 76 72 69 76.
            int note = c[static_cast<size_t>((e * 2 + bar) % 3)] + 12 * (e >= 4 ? 1 : 0);
            s.Add(Pluck(note, s.BeatSeconds() * 0.5f), b0 + 0.5f * static_cast<float>(e), 0.18f);
        }
    }
    return Finish(s);
}

Buffer MakeCrowdChaosMusic()
{
    // Panic in the streets: E minor at 140, four-on-the-floor, a pumping
    // bass riff, stabs, and a siren-like lead in the second half.
    Song s(140.0f, 8);
    const Buffer kick = Kick();
    const Buffer snare = Snare(41);
    const Buffer hat = Hat(42, 0.01f);
    const int riff[8] = {28, 28, 31, 28, 33, 28, 35, 38};
    for (int bar = 0; bar < 8; ++bar) {
        float b0 = static_cast<float>(bar * 4);
        // Applies to bars 3 and 7 and moves bass, stabs and lead up three semitones together; a
        // new pitched part must add it too, or it will clash there.
        int shift = (bar % 4 == 3) ? 3 : 0; // a lift every fourth bar
        for (int beat = 0; beat < 4; ++beat) {
            s.Add(kick, b0 + static_cast<float>(beat), 0.8f);
            if (beat % 2 == 1)
                s.Add(snare, b0 + static_cast<float>(beat), 0.6f);
        }
        // Sixteenth notes, with the accent halfway between the kicks.
        for (int x = 0; x < 16; ++x)
            s.Add(hat, b0 + 0.25f * static_cast<float>(x), x % 4 == 2 ? 0.2f : 0.08f);
        for (int e = 0; e < 8; ++e)
            s.Add(Bass(riff[e] + shift, s.BeatSeconds() * 0.4f), b0 + 0.5f * static_cast<float>(e), 0.7f);
        s.Add(Pad({52 + shift, 59 + shift, 64 + shift}, s.BeatSeconds() * 0.3f), b0 + 1.5f, 0.5f);
        s.Add(Pad({52 + shift, 59 + shift, 64 + shift}, s.BeatSeconds() * 0.3f), b0 + 3.5f, 0.5f);
        if (bar >= 4) {
            // The four lead notes last 1, 1, 0.5 and 1.5 beats and so fill the bar; change a
            // length and the later start beats must move too.
            s.Add(Lead(76 + shift, s.BeatSeconds() * 1.0f), b0, 0.22f);
            s.Add(Lead(79 + shift, s.BeatSeconds() * 1.0f), b0 + 1.0f, 0.22f);
            s.Add(Lead(76 + shift, s.BeatSeconds() * 0.5f), b0 + 2.0f, 0.22f);
            s.Add(Lead(74 + shift, s.BeatSeconds() * 1.5f), b0 + 2.5f, 0.22f);
        }
    }
    return Finish(s);
}

Buffer MakeBonusMusic()
{
    // A treat: bright C major at 128, bouncing octave bass and a fast
    // arpeggio over C F G C.
    Song s(128.0f, 8);
    const Buffer kick = Kick();
    const Buffer clap = Snare(51);
    const Buffer hat = Hat(52, 0.02f);
    const std::vector<std::vector<int>> chords = {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {60, 64, 67}};
    for (int bar = 0; bar < 8; ++bar) {
        // One chord per bar, so the progression plays twice in the loop.
        const auto& c = chords[static_cast<size_t>(bar % 4)];
        float b0 = static_cast<float>(bar * 4);
        s.Add(kick, b0, 0.7f);
        s.Add(kick, b0 + 2.0f, 0.7f);
        s.Add(clap, b0 + 1.0f, 0.5f);
        s.Add(clap, b0 + 3.0f, 0.5f);
        for (int e = 0; e < 8; ++e) {
            float at = b0 + 0.5f * static_cast<float>(e);
            if (e % 2 == 1)
                s.Add(hat, at, 0.18f);
            s.Add(Bass(c[0] - 24 + (e % 2 ? 12 : 0), s.BeatSeconds() * 0.4f), at, 0.55f);
        }
        for (int x = 0; x < 16; ++x) {
            // Three chord tones, then the same three an octave up: 60 64 67 72 76 79 in the first
            // bar. The six-step pattern restarts each bar, so the sixteenth note is 72.
            int note = c[static_cast<size_t>(x % 3)] + 12 * ((x / 3) % 2);
            s.Add(Lead(note, s.BeatSeconds() * 0.2f), b0 + 0.25f * static_cast<float>(x), 0.12f);
        }
        if (bar % 2 == 0)
            s.Add(Pad(c, s.BeatSeconds() * 8.0f), b0, 0.35f);
    }
    return Finish(s);
}

} // namespace soundsynth
