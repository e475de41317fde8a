/*
 * Draws every number from one engine, so repeating a run needs the same seed and the same order of
 * calls.
 */
#include "platform/Random.h"

namespace pawpath::platform {

Random::Random() {
    std::random_device device;
    Seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

void Random::Seed(std::uint64_t seed) { engine.seed(seed); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Both ends of the distribution are included, hence b - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(engine);
}

float Random::Value() {
    // 2^24 + 1 equally likely steps so that both 0 and 1 can come out.
    constexpr std::uint32_t kSteps = 1u << 24;
    // A float holds every integer up to 2^24 exactly, so no step is rounded.
    std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
    return static_cast<float>(d(engine)) / static_cast<float>(kSteps);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace pawpath::platform
