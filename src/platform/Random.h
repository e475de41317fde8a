// The one random source of a scene: unseeded in play, seeded by tests and by
// the command line so that a run can be repeated.
#pragma once

#include <cstdint>
#include <random>

namespace pawpath::platform {

class Random {
public:
    Random();
    explicit Random(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // An integer n with a <= n < b; a when the range is empty.
    int Range(int a, int b);
    // A float in [a, b], both ends included.
    float Range(float a, float b);
    // A float in [0, 1], both ends included.
    float Value();

private:
    std::mt19937_64 engine;
};

}  // namespace pawpath::platform
