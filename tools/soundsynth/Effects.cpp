// One-shot effects. Each is built from a few layers that carry what it
// names: a thud for a step, a growl for a roar, bursts for a crunch...
#include "Clips.h"

#include <cmath>

namespace soundsynth {
namespace {

Buffer Finish(Buffer b, float peak = 0.89f)
{
    Normalize(b, peak);
    Declick(b);
    return b;
}

// A bell-like tone: a few inharmonic partials with their own decays.
float Bell(Osc* partials, float hz, float t)
{
    return partials[0].Sine(hz) * Decay(t, 0.35f) + 0.5f * partials[1].Sine(hz * 2.76f) * Decay(t, 0.18f) +
           0.25f * partials[2].Sine(hz * 5.4f) * Decay(t, 0.08f);
}

// A brassy note: a saw through a filter that opens with the attack.
struct Brass {
    Osc a, b;
    Svf f;
    float Play(float hz, float t, float length)
    {
        float env = Ahr(t, 0.03f, std::max(length - 0.1f, 0.0f), 0.08f);
        float raw = 0.6f * a.Saw(hz) + 0.4f * b.Saw(hz * 1.004f);
        return f.Low(raw, 400.0f + 2600.0f * env, 1.2f) * env;
    }
};

} // namespace

Buffer MakeClick()
{
    Noise n(11);
    Osc o;
    OnePole hp;
    // Starts after the fade-in so that its edge survives.
    const float at = 0.005f;
    return Finish(Render(0.05f, [&](float t, size_t) {
        float u = t - at;
        return 0.6f * hp.High(n.White(), 3000.0f) * Decay(u, 0.002f) + 0.5f * o.Sine(1900.0f) * Decay(u, 0.005f);
    }));
}

Buffer MakeFootstep()
{
    // A heavy foot: a deep pitched thud, the ground's rumble, a dull slap.
    Noise n(12);
    Osc body;
    OnePole lp, lp2;
    return Finish(Render(0.5f, [&](float t, size_t) {
        float thud = body.Sine(Sweep(t, 70.0f, 32.0f, 0.25f)) * Decay(t, 0.12f);
        float rumble = lp2.Low(lp.Low(n.White(), 180.0f), 180.0f) * Decay(t, 0.09f) * 3.0f;
        float slap = lp.Low(n.White(), 900.0f) * Decay(t, 0.01f) * 0.3f;
        return thud + rumble + slap;
    }));
}

Buffer MakeRoar()
{
    // A throat: a low saw with a wobbling pitch, pushed through two formant
    // bands and rattled by a slow growl.
    Noise n(13);
    Osc voice, voice2, growl, wobble;
    Svf f1, f2;
    OnePole breath;
    return Finish(Render(1.7f, [&](float t, size_t) {
        float env = Ahr(t, 0.18f, 0.9f, 0.25f);
        float pitch = 95.0f + 25.0f * std::sin(Pi * std::min(t / 1.2f, 1.0f)) + 4.0f * wobble.Sine(6.0f);
        float src = voice.Saw(pitch) + 0.6f * voice2.Saw(pitch * 1.51f) + 0.5f * breath.Low(n.White(), 800.0f);
        float g = 0.6f + 0.4f * growl.Sine(28.0f);
        float formants = 1.4f * f1.Band(src, 300.0f + 100.0f * env, 3.0f) + 0.5f * f2.Band(src, 750.0f, 4.0f);
        return std::tanh(2.5f * formants * g) * env;
    }));
}

Buffer MakeEat()
{
    // Jaws closing three times: bright crunches over a soft chomp.
    Noise n(14);
    Svf band;
    Osc chomp;
    const float bites[] = {0.0f, 0.13f, 0.24f};
    return Finish(Render(0.45f, [&](float t, size_t) {
        float crunch = 0.0f;
        float thump = 0.0f;
        for (float b : bites) {
            float u = t - b;
            if (u >= 0.0f) {
                crunch += Decay(u, 0.025f) * (0.6f + 0.4f * n.White());
                thump += Decay(u, 0.04f);
            }
        }
        return band.Band(n.White(), 2200.0f, 1.5f) * crunch * 1.5f + chomp.Sine(140.0f) * thump * 0.5f;
    }));
}

Buffer MakeBomb()
{
    Noise n(15);
    Osc boom;
    OnePole lp;
    return Finish(Render(0.9f, [&](float t, size_t) {
        return boom.Sine(Sweep(t, 90.0f, 40.0f, 0.4f)) * Decay(t, 0.2f) +
               lp.Low(n.White(), Sweep(t, 3000.0f, 300.0f, 0.5f)) * Decay(t, 0.18f) * 1.5f;
    }));
}

Buffer MakeDestruction()
{
    // Masonry giving way: a rumble, and debris clattering down.
    Noise n(16), grains(17);
    OnePole lp;
    Svf band;
    float nextGrain = 0.0f;
    float grainStart = -1.0f;
    float grainHz = 2000.0f;
    return Finish(Render(1.3f, [&](float t, size_t) {
        if (t >= nextGrain) {
            grainStart = t;
            grainHz = grains.Range(900.0f, 3500.0f);
            nextGrain = t + grains.Range(0.015f, 0.07f) * (1.0f + 2.0f * t);
        }
        float debris = band.Band(n.White(), grainHz, 2.0f) * Decay(t - grainStart, 0.012f) * Decay(t, 0.5f);
        float rumble = lp.Low(n.White(), 250.0f) * Ahr(t, 0.01f, 0.1f, 0.35f) * 4.0f;
        return rumble + debris * 1.6f;
    }));
}

Buffer MakeLevelUp()
{
    // A rising major arpeggio with a shimmer on top.
    const int notes[] = {72, 76, 79, 84, 88};
    Osc lead, shine;
    return Finish(Render(0.9f, [&](float t, size_t) {
        int k = std::min(static_cast<int>(t / 0.09f), 4);
        float u = t - 0.09f * static_cast<float>(k);
        float hz = NoteHz(notes[k]);
        float env = k < 4 ? Decay(u, 0.06f) + 0.3f : Decay(u, 0.25f);
        return (0.5f * lead.Square(hz, 0.3f) + 0.4f * shine.Sine(hz * 2.0f)) * env;
    }));
}

Buffer MakePopup()
{
    Osc o;
    return Finish(Render(0.18f, [&](float t, size_t) {
        return o.Sine(Sweep(t, 380.0f, 950.0f, 0.08f)) * Ahr(t, 0.005f, 0.04f, 0.035f);
    }));
}

Buffer MakeBuyUpgrade()
{
    // Two coin chimes.
    Osc a[3], b[3];
    return Finish(Render(0.8f, [&](float t, size_t) {
        float first = Bell(a, NoteHz(83), t);
        float second = t >= 0.09f ? Bell(b, NoteHz(88), t - 0.09f) : 0.0f;
        return first * 0.7f + second;
    }));
}

Buffer MakeSpaceshipFly()
{
    // Engines spooling up and lifting away: rising hum, roaring exhaust.
    Noise n(18);
    Osc hum, hum2;
    Svf f;
    return Finish(Render(2.6f, [&](float t, size_t) {
        float lift = std::min(t / 2.0f, 1.0f);
        float env = Ahr(t, 0.4f, 1.5f, 0.3f);
        float engine = 0.5f * hum.Saw(60.0f + 140.0f * lift * lift) + 0.3f * hum2.Square(90.0f + 200.0f * lift);
        float exhaust = f.Band(n.White(), 300.0f + 2500.0f * lift, 1.0f);
        return (engine * 0.5f + exhaust * 1.2f) * env;
    }));
}

Buffer MakeDeploy()
{
    // A beam coming down: a falling sweep with a bright shimmer.
    Osc carrier, mod;
    return Finish(Render(1.0f, [&](float t, size_t) {
        float hz = Sweep(t, 1400.0f, 180.0f, 0.8f);
        float shimmer = 1.0f + 0.5f * mod.Sine(hz * 1.5f);
        return carrier.Sine(hz * shimmer) * Ahr(t, 0.02f, 0.6f, 0.15f);
    }));
}

Buffer MakeBombDrop()
{
    // The whistle of something falling from high up.
    Osc o, vib;
    Noise n(19);
    OnePole lp;
    return Finish(Render(1.5f, [&](float t, size_t) {
        float hz = Sweep(t, 1900.0f, 450.0f, 1.5f) * (1.0f + 0.01f * vib.Sine(7.0f));
        float air = lp.Low(n.White(), 2000.0f) * 0.15f;
        return (o.Sine(hz) + air) * Ahr(t, 0.1f, 1.2f, 0.08f);
    }));
}

Buffer MakeBombExplosion()
{
    // A big blast: a crack, a deep boom, and a long rolling rumble.
    Noise n(20);
    Osc boom;
    OnePole lp, lp2;
    return Finish(Render(2.4f, [&](float t, size_t) {
        float crack = n.White() * Decay(t, 0.02f);
        float body = boom.Sine(Sweep(t, 75.0f, 28.0f, 0.6f)) * Decay(t, 0.35f) * 1.2f;
        float rumble = lp2.Low(lp.Low(n.White(), Sweep(t, 2500.0f, 120.0f, 1.2f)), 600.0f) * Decay(t, 0.7f) * 3.0f;
        return std::tanh(1.5f * (crack + body + rumble));
    }));
}

Buffer MakeWin()
{
    // A brass fanfare: three pickups and a held major chord.
    struct Note {
        float At, Len;
        int Midi;
    };
    const Note notes[] = {{0.0f, 0.14f, 67}, {0.16f, 0.14f, 67}, {0.32f, 0.14f, 67}, {0.48f, 1.2f, 72},
                          {0.48f, 1.2f, 76}, {0.48f, 1.2f, 79}};
    Brass voices[6];
    return Finish(Render(1.9f, [&](float t, size_t) {
        float s = 0.0f;
        for (int k = 0; k < 6; ++k)
            if (t >= notes[k].At)
                s += voices[k].Play(NoteHz(notes[k].Midi), t - notes[k].At, notes[k].Len);
        return s;
    }));
}

Buffer MakeClaim()
{
    // Treasure: a quick rising run of bells.
    const int notes[] = {79, 83, 86, 91, 95};
    Osc bells[5][3];
    return Finish(Render(1.0f, [&](float t, size_t) {
        float s = 0.0f;
        for (int k = 0; k < 5; ++k) {
            float at = 0.06f * static_cast<float>(k);
            if (t >= at)
                s += Bell(bells[k], NoteHz(notes[k]), t - at);
        }
        return s;
    }));
}

Buffer MakeDinoDeath()
{
    // A dying groan that sinks, then the body hits the ground.
    Noise n(21);
    Osc voice, growl, fall;
    Svf f;
    return Finish(Render(1.9f, [&](float t, size_t) {
        float hz = Sweep(t, 130.0f, 45.0f, 1.3f);
        float env = Ahr(t, 0.08f, 0.6f, 0.35f);
        float g = 0.55f + 0.45f * growl.Sine(Sweep(t, 30.0f, 12.0f, 1.3f));
        float groan = std::tanh(2.0f * f.Band(voice.Saw(hz) + 0.3f * n.White(), 500.0f, 2.5f) * g) * env;
        float thud = t >= 1.35f ? fall.Sine(Sweep(t - 1.35f, 60.0f, 30.0f, 0.2f)) * Decay(t - 1.35f, 0.12f) : 0.0f;
        return groan + thud;
    }));
}

Buffer MakeLose()
{
    // Four falling notes, the last one wavering.
    const int notes[] = {67, 66, 65, 64};
    Brass voices[4];
    Osc vib;
    return Finish(Render(1.8f, [&](float t, size_t) {
        float s = 0.0f;
        for (int k = 0; k < 4; ++k) {
            float at = 0.3f * static_cast<float>(k);
            float len = k < 3 ? 0.26f : 0.8f;
            float hz = NoteHz(notes[k]) * (k == 3 ? 1.0f + 0.015f * vib.Sine(5.0f) : 1.0f);
            if (t >= at)
                s += voices[k].Play(hz * 0.5f, t - at, len);
        }
        return s;
    }));
}

} // namespace soundsynth
