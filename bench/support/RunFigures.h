// Figures of a long whole-game run for a benchmark to report: each frame's
// step timed and its heap allocations counted (the checks between frames
// are not), into room made before the run so that keeping them allocates
// nothing. Needs CountingAllocator.h in the same program.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "flow/MainState.h"
#include "support/WholeGame.h"

namespace pawpath::bench {

class RunFigures : public WholeGame::FrameObserver {
public:
    explicit RunFigures(std::size_t frames) {
        seconds.reserve(frames);
        playAllocations.reserve(frames);
    }

    void BeforeStep() override {
        allocationsBefore = allocationCount;
        start = std::chrono::steady_clock::now();
    }
    void AfterStep() override {
        const auto end = std::chrono::steady_clock::now();
        const std::size_t allocations = allocationCount - allocationsBefore;
        if (seconds.size() < seconds.capacity()) seconds.push_back(std::chrono::duration<double>(end - start).count());
        // Steady play: a level under way, taps allowed, no panel or start in this frame.
        const bool steady = MainState::state == MainState::State::Ingame && MainState::allowButton;
        if (steady && playAllocations.size() < playAllocations.capacity()) playAllocations.push_back(allocations);
    }

    // The frame time at quantile q in [0, 1], in microseconds.
    double FrameMicroseconds(double q) {
        if (seconds.empty()) return 0.0;
        std::vector<double>& s = seconds;
        const std::size_t k = std::min(s.size() - 1, static_cast<std::size_t>(q * static_cast<double>(s.size() - 1)));
        std::nth_element(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(k), s.end());
        return s[k] * 1e6;
    }
    double AllocationsPerPlayFrame() const {
        std::size_t total = 0;
        for (const std::size_t a : playAllocations) total += a;
        return playAllocations.empty() ? 0.0 : static_cast<double>(total) / static_cast<double>(playAllocations.size());
    }
    double PlayFramesWithoutAllocation() const {
        const auto none = std::count(playAllocations.begin(), playAllocations.end(), std::size_t{0});
        return playAllocations.empty() ? 0.0 : static_cast<double>(none) / static_cast<double>(playAllocations.size());
    }
    static double PeakRssMegabytes() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    static double CpuSeconds() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }

private:
    std::vector<double> seconds;
    std::vector<std::size_t> playAllocations;
    std::size_t allocationsBefore = 0;
    std::chrono::steady_clock::time_point start;
};

}  // namespace pawpath::bench
