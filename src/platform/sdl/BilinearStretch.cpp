#include "platform/sdl/BilinearStretch.h"

#include <algorithm>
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
    // the columns, and drops the 14 bits at the end: SDL's order.
    std::vector<std::uint16_t> mixed(static_cast<std::size_t>(srcW) * 4);
    for (int y = firstRow; y < endRow; ++y) {
        const Sample row = rows[static_cast<std::size_t>(y)];
        const std::uint8_t* upper = src + static_cast<std::ptrdiff_t>(row.index) * srcPitch;
        const std::uint8_t* lower = row.weight != 0 ? upper + srcPitch : upper;
        const unsigned lowerWeight = static_cast<unsigned>(row.weight);
        const unsigned upperWeight = kWeightOne - lowerWeight;
        for (int i = 0; i < srcW * 4; ++i) {
            mixed[static_cast<std::size_t>(i)] =
                static_cast<std::uint16_t>(upper[i] * upperWeight + lower[i] * lowerWeight);
        }
        std::uint8_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
        for (int x = 0; x < dstW; ++x) {
            const Sample column = columns[static_cast<std::size_t>(x)];
            const std::uint16_t* left = &mixed[static_cast<std::size_t>(column.index) * 4];
            const unsigned rightWeight = static_cast<unsigned>(column.weight);
            const unsigned leftWeight = kWeightOne - rightWeight;
            for (int c = 0; c < 4; ++c) {
                out[x * 4 + c] =
                    static_cast<std::uint8_t>((left[c] * leftWeight + left[c + 4] * rightWeight) >> (2 * kWeightBits));
            }
        }
    }
}

void BilinearStretch::Run(const std::uint8_t* src, int srcPitch, std::uint8_t* dst, int dstPitch,
                          int threads) const {
    const int bands = std::clamp(threads, 1, std::max(1, dstH / 16));
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(bands - 1));
    const auto bandStart = [&](int band) { return static_cast<int>(static_cast<std::int64_t>(dstH) * band / bands); };
    for (int band = 1; band < bands; ++band) {
        helpers.emplace_back([=, this] { Rows(src, srcPitch, dst, dstPitch, bandStart(band), bandStart(band + 1)); });
    }
    Rows(src, srcPitch, dst, dstPitch, 0, bandStart(1));
    for (std::thread& t : helpers) t.join();
}

}  // namespace pawpath::platform
