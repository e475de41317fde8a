/*
 * Resizes in two one-dimensional passes: first across each row, into an intermediate image of the
 * new width and old height, then down each column into the result. Taps works out the weights once
 * per output column and row, so the inner loops only multiply and add. Trim is independent of this
 * and copies out the box around the visible pixels.
 */
#include "ImageResampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pawpath::assetgen {

namespace {

constexpr float kLobes = 3.0f;

float Sinc(float x) {
    // sin(px) / px is 0/0 at the centre, where its limit is 1.
    if (std::abs(x) < 1e-6f) return 1.0f;
    const float px = std::numbers::pi_v<float> * x;
    return std::sin(px) / px;
}

float Lanczos(float x) { return std::abs(x) < kLobes ? Sinc(x) * Sinc(x / kLobes) : 0.0f; }

struct Tap {
    int first = 0;
    std::vector<float> weights;
};

// For each output sample, the source samples it reads and their weights.
std::vector<Tap> Taps(int from, int to) {
    const float scale = static_cast<float>(to) / from;
    // When shrinking, the filter is stretched to cover the source pixels behind one output pixel;
    // when enlarging it stays 3 wide on each side. From 512 to 256, `widen` is 2 and `support` 6,
    // so output 0, centred at 1, reads samples -5 to 7.
    const float widen = std::max(1.0f, 1.0f / scale);
    const float support = kLobes * widen;
    std::vector<Tap> taps(to);
    for (int i = 0; i < to; ++i) {
        const float centre = (i + 0.5f) / scale;
        const int first = static_cast<int>(std::floor(centre - support));
        const int last = static_cast<int>(std::ceil(centre + support));
        Tap& tap = taps[i];
        tap.first = first;
        float sum = 0.0f;
        for (int s = first; s <= last; ++s) {
            const float w = Lanczos((s + 0.5f - centre) / widen);
            tap.weights.push_back(w);
            sum += w;
        }
        // Makes the weights sum to 1, so a flat area keeps its value. Taps that fall outside the
        // source are counted too.
        for (float& w : tap.weights) w /= sum;
    }
    return taps;
}

}  // namespace

FloatImage ImageResampler::Resize(const FloatImage& source, int width, int height) {
    const std::vector<Tap> across = Taps(source.Width(), width);
    const std::vector<Tap> down = Taps(source.Height(), height);
    FloatImage wide(width, source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba sum{};
            const Tap& tap = across[x];
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                const int sx = tap.first + static_cast<int>(k);
                // Skipped samples count as transparent and their weight is not shared out again,
                // so colour touching the picture's border is blended with clear.
                if (sx < 0 || sx >= source.Width()) continue;
                const Rgba& p = source.At(sx, y);
                const float w = tap.weights[k];
                sum = {sum.r + p.r * w, sum.g + p.g * w, sum.b + p.b * w, sum.a + p.a * w};
            }
            // Kept unclamped, since the overshoot is only cut off after the second pass.
            wide.At(x, y) = sum;
        }
    }
    FloatImage out(width, height);
    for (int y = 0; y < height; ++y) {
        const Tap& tap = down[y];
        for (int x = 0; x < width; ++x) {
            Rgba sum{};
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                const int sy = tap.first + static_cast<int>(k);
                if (sy < 0 || sy >= source.Height()) continue;
                const Rgba& p = wide.At(x, sy);
                const float w = tap.weights[k];
                sum = {sum.r + p.r * w, sum.g + p.g * w, sum.b + p.b * w, sum.a + p.a * w};
            }
            // The filter's negative lobes overshoot at hard edges; keep the
            // result a valid premultiplied colour.
            const float a = std::clamp(sum.a, 0.0f, 1.0f);
            out.At(x, y) = {std::clamp(sum.r, 0.0f, a), std::clamp(sum.g, 0.0f, a), std::clamp(sum.b, 0.0f, a), a};
        }
    }
    return out;
}

FloatImage ImageResampler::Trim(const FloatImage& source, float threshold) {
    int x0 = source.Width(), y0 = source.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            if (source.At(x, y).a <= threshold) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    // No pixel passed the threshold, so `x1` still holds its start value of -1.
    if (x1 < 0) return {};
    FloatImage out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) out.At(x, y) = source.At(x0 + x, y0 + y);
    }
    return out;
}

}  // namespace pawpath::assetgen
