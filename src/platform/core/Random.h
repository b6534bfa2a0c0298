#pragma once
// Seedable randomness. One global stream drives the game so that the same seed
// gives the same run; systems that need their own stream make a Rng.
//   - whole numbers: Range(min, max) excludes max
//   - reals: Range(min, max) includes both ends
//   - random order: sort on fresh random keys (Shuffle)

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zk {

// PCG32: small, fast, and the same on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // [min, max) ; returns min when max <= min.
    int Range(int min, int max);
    // [min, max] ; the bounds may come in either order.
    float Range(float min, float max);
    // [0, 1]
    float Value();

    // Random order by sorting on fresh random keys.
    template <class T>
    void Shuffle(std::vector<T>& items)
    {
        std::vector<std::pair<uint32_t, size_t>> keys;
        keys.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            keys.emplace_back(NextU32(), i);
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(items.size());
        for (auto& k : keys)
            out.push_back(std::move(items[k.second]));
        items = std::move(out);
    }

    // A GUID in 8-4-4-4-12 lower-case hexadecimal form (version 4 layout).
    std::string GuidText();

private:
    uint64_t _state = 0;
    uint64_t _inc = 0;
};

// The game's global stream.
class Random {
public:
    static Rng& Global();
    static void Seed(uint64_t seed) { Global().Seed(seed); }
    static int Range(int min, int max) { return Global().Range(min, max); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static float Value() { return Global().Value(); }
    template <class T>
    static void Shuffle(std::vector<T>& items) { Global().Shuffle(items); }
    static std::string GuidText() { return Global().GuidText(); }
};

} // namespace zk
