// Textures made from PNG files: the size without the pixels, the pixels on
// first use, and which decoded pixels may be let go and which must stay.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/PngCodec.h"
#include "platform/render/Texture.h"

namespace pawpath::platform {
namespace {

PixelImage Gradient(int w, int h) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, Color::FromBytes(x * 9 % 256, y * 7 % 256, 40, 200));
    }
    return image;
}

bool SamePixels(const PixelImage& a, const PixelImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data());
}

TEST(Texture, FromPngKnowsItsSizeAndDecodesOnFirstUse) {
    const PixelImage original = Gradient(30, 17);
    const std::shared_ptr<Texture> texture = Texture::FromPng(PngCodec::Encode(original));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 30);
    EXPECT_EQ(texture->Height(), 17);
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_TRUE(SamePixels(texture->GetImage(), original));
    EXPECT_TRUE(texture->HoldsPixels());
}

TEST(Texture, DecodedPixelsAreLetGoOnceAndKeptWhenReadAgainOrEdited) {
    const PixelImage original = Gradient(8, 8);
    const std::vector<std::uint8_t> png = PngCodec::Encode(original);

    // The renderer's pattern: decode, copy, let go. A later reader gets the
    // same pixels again, and from then on they stay.
    const std::shared_ptr<Texture> sheet = Texture::FromPng(png);
    const std::uint64_t version = sheet->Version();
    sheet->GetImage();
    sheet->ReleaseDecodedPixels();
    EXPECT_FALSE(sheet->HoldsPixels());
    EXPECT_TRUE(SamePixels(sheet->GetImage(), original));
    sheet->ReleaseDecodedPixels();
    EXPECT_TRUE(sheet->HoldsPixels());
    EXPECT_EQ(sheet->Version(), version);  // letting go and decoding again is no change

    // Edited pixels exist nowhere else.
    const std::shared_ptr<Texture> edited = Texture::FromPng(png);
    edited->EditImage().SetPixel(0, 0, Color::Black());
    edited->ReleaseDecodedPixels();
    ASSERT_TRUE(edited->HoldsPixels());
    EXPECT_EQ(edited->GetImage().GetPixel(0, 0), Color::Black());

    // Pictures made in memory have no file to come back from.
    Texture drawn(Gradient(4, 4));
    drawn.ReleaseDecodedPixels();
    EXPECT_TRUE(drawn.HoldsPixels());
}

TEST(Texture, DecodedAheadOnAWorkerGivesTheSamePixelsOnceAndWaitsForNothingElse) {
    const PixelImage original = Gradient(64, 40);
    const std::vector<std::uint8_t> png = PngCodec::Encode(original);
    std::vector<std::shared_ptr<Texture>> sheets;
    for (int i = 0; i < 4; ++i) sheets.push_back(Texture::FromPng(png));
    const std::uint64_t decodesBefore = PngCodec::DecodeCount();
    for (const auto& sheet : sheets) {
        sheet->DecodeAhead();
        sheet->DecodeAhead();  // asked twice, decoded once
    }
    for (const auto& sheet : sheets) EXPECT_TRUE(SamePixels(sheet->GetImage(), original));
    EXPECT_EQ(PngCodec::DecodeCount() - decodesBefore, 4u);
    // The decoded pixels are let go as after an inline decode.
    sheets[0]->ReleaseDecodedPixels();
    EXPECT_FALSE(sheets[0]->HoldsPixels());
    EXPECT_TRUE(SamePixels(sheets[0]->GetImage(), original));

    // Replaced, edited or dropped while the worker still reads the file:
    // the worker's result is never mistaken for the new pixels.
    const std::shared_ptr<Texture> replaced = Texture::FromPng(png);
    replaced->DecodeAhead();
    replaced->SetImage(std::make_shared<PixelImage>(3, 2));
    EXPECT_EQ(replaced->GetImage().Width(), 3);
    const std::shared_ptr<Texture> edited = Texture::FromPng(png);
    edited->DecodeAhead();
    edited->EditImage().SetPixel(1, 1, Color::Black());
    EXPECT_EQ(edited->GetImage().GetPixel(1, 1), Color::Black());
    Texture::FromPng(png)->DecodeAhead();  // goes at once, its worker still running
}

}  // namespace
}  // namespace pawpath::platform
