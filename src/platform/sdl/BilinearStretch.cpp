#include "platform/sdl/BilinearStretch.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace pawpath::platform {

namespace {

constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;

}  // namespace

bool BilinearStretch::Supported(int srcW, int srcH, int dstW, int dstH) {
    constexpr int kLargest = 65535;
    return srcW >= 2 && srcH >= 2 && dstW >= 1 && dstH >= 1 && srcW <= kLargest && srcH <= kLargest &&
           dstW <= kLargest && dstH <= kLargest;
}

std::vector<BilinearStretch::Sample> BilinearStretch::Samples(int source, int target) {
    // A step of source pixels per target pixel in 16.16, cut off; the first
    // target centre at half a step, rounded, less half a source pixel.
    const std::int64_t step = (static_cast<std::int64_t>(source) << 16) / target;
    const std::int64_t start = ((step << 15) + 0x8000) / 0x10000 - 0x8000;
    std::vector<Sample> samples(static_cast<std::size_t>(target));
    for (int i = 0; i < target; ++i) {
        const std::int64_t at = start + step * i;
        Sample& s = samples[static_cast<std::size_t>(i)];
        if (at < 0) {
            s = {0, 0};  // before the first pixel's centre: the first pixel
        } else if ((at >> 16) > source - 2) {
            s = {source - 2, kWeightOne};  // past the last centre: the last pixel
        } else {
            s = {static_cast<int>(at >> 16), static_cast<int>((at >> (16 - kWeightBits)) & (kWeightOne - 1))};
        }
    }
    return samples;
}

BilinearStretch::BilinearStretch(int srcW, int srcH, int dstW, int dstH)
    : srcW(srcW), srcH(srcH), dstW(dstW), dstH(dstH), columns(Samples(srcW, dstW)), rows(Samples(srcH, dstH)) {
    // Rows past either end take that end's row alone, unmixed (the weight of
    // a second row is 0, and SDL reads the first one twice).
    for (Sample& r : rows) {
        if (r.weight == kWeightOne) r = {srcH - 1, 0};
    }
}

void BilinearStretch::Rows(const std::uint8_t* src, int srcPitch, std::uint8_t* dst, int dstPitch, int firstRow,
                           int endRow) const {
    // Each row mixes its two source rows first, kept at 7 more bits, then
    // the columns, and drops the 14 bits at the end: SDL's order. A pixel's
    // channels go two by two in the 32-bit halves of a 64-bit word (the
    // first and third, the second and fourth), wide enough for both mixes.
    constexpr std::uint64_t kLow = 0x000000FF000000FFull;
    std::vector<std::uint64_t> mixed(static_cast<std::size_t>(srcW) * 2);
    for (int y = firstRow; y < endRow; ++y) {
        const Sample row = rows[static_cast<std::size_t>(y)];
        const auto* upper = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(row.index) * srcPitch);
        const auto* lower = row.weight != 0 ? reinterpret_cast<const std::uint32_t*>(
                                                  reinterpret_cast<const std::uint8_t*>(upper) + srcPitch)
                                            : upper;
        const std::uint64_t lowerWeight = static_cast<std::uint64_t>(row.weight);
        const std::uint64_t upperWeight = kWeightOne - lowerWeight;
        for (int x = 0; x < srcW; ++x) {
            const std::uint64_t a = upper[x];
            const std::uint64_t b = lower[x];
            const std::uint64_t a02 = (a | (a << 16)) & kLow;
            const std::uint64_t a13 = ((a >> 8) | (a << 8)) & kLow;
            const std::uint64_t b02 = (b | (b << 16)) & kLow;
            const std::uint64_t b13 = ((b >> 8) | (b << 8)) & kLow;
            mixed[static_cast<std::size_t>(x) * 2] = a02 * upperWeight + b02 * lowerWeight;
            mixed[static_cast<std::size_t>(x) * 2 + 1] = a13 * upperWeight + b13 * lowerWeight;
        }
        auto* out = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstPitch);
        for (int x = 0; x < dstW; ++x) {
            const Sample column = columns[static_cast<std::size_t>(x)];
            const std::uint64_t* left = &mixed[static_cast<std::size_t>(column.index) * 2];
            const std::uint64_t rightWeight = static_cast<std::uint64_t>(column.weight);
            const std::uint64_t leftWeight = kWeightOne - rightWeight;
            const std::uint64_t c02 = ((left[0] * leftWeight + left[2] * rightWeight) >> (2 * kWeightBits)) & kLow;
            const std::uint64_t c13 = ((left[1] * leftWeight + left[3] * rightWeight) >> (2 * kWeightBits)) & kLow;
            out[x] = static_cast<std::uint32_t>(c02 | (c02 >> 16) | (c13 << 8) | (c13 >> 8));
        }
    }
}

void BilinearStretch::Run(const std::uint8_t* src, int srcPitch, std::uint8_t* dst, int dstPitch,
                          int threads) const {
    const int bands = std::clamp(threads, 1, std::max(1, dstH / 16));
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(bands - 1));
    const auto bandStart = [&](int band) { return static_cast<int>(static_cast<std::int64_t>(dstH) * band / bands); };
    int spawned = 1;
    try {
        for (; spawned < bands; ++spawned) {
            const int band = spawned;
            helpers.emplace_back([=, this] { Rows(src, srcPitch, dst, dstPitch, bandStart(band), bandStart(band + 1)); });
        }
    } catch (const std::system_error&) {
        // No more threads to be had: the bands left are done here.
    }
    Rows(src, srcPitch, dst, dstPitch, 0, bandStart(1));
    Rows(src, srcPitch, dst, dstPitch, bandStart(spawned), dstH);
    for (std::thread& t : helpers) t.join();
}

}  // namespace pawpath::platform
