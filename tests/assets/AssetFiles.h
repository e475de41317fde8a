// Reading the generator's output folder from the asset tests.
#pragma once

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/render/PixelImage.h"
#include "platform/render/PngCodec.h"

namespace pawpath::assettest {

inline std::string AssetPath(const std::string& file) { return std::string(PAWPATH_TEST_ASSET_DIR) + "/" + file; }

// A missing file records a failure but does not stop the test; the caller gets a null value, in
// which contains() finds nothing. Malformed JSON throws from parse.
inline nlohmann::json LoadJson(const std::string& file) {
    std::ifstream in(AssetPath(file));
    EXPECT_TRUE(in.good()) << "missing " << AssetPath(file);
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// On failure the reader's error is reported and an empty image comes back, so callers should check
// bounds before reading pixels.
inline platform::PixelImage LoadPng(const std::string& file) {
    std::string error;
    std::optional<platform::PixelImage> image = platform::PngCodec::ReadFile(AssetPath(file), &error);
    EXPECT_TRUE(image.has_value()) << error;
    return image ? std::move(*image) : platform::PixelImage();
}

// A pixel rectangle whose right and bottom edges are exclusive: x 0 with w 10 covers columns 0 to
// 9, so a box starting at 10 touches it without overlapping.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    static Box From(const nlohmann::json& j) { return {j.at("x"), j.at("y"), j.at("w"), j.at("h")}; }
    bool Inside(int width, int height) const { return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height; }
    bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

}  // namespace pawpath::assettest
