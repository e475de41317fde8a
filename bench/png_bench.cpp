// Decoding the game's art as the first frame does: the interface sheet and
// the backdrop, their rows stored unfiltered (as the asset generator writes
// them) against libpng's adaptive filters, decoded into a picture of their
// own or straight into rows of the renderer's byte order.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/PngCodec.h"

using namespace pawpath::platform;

namespace {

const char* const kFiles[] = {"ui.png", "backdrop.png"};

// The generated file's pixels stored again with the filtering asked for.
const std::vector<std::uint8_t>& Stored(int file, PngCodec::Filtering filtering) {
    static std::vector<std::uint8_t> cache[2][2];
    std::vector<std::uint8_t>& bytes = cache[file][filtering == PngCodec::Filtering::None ? 1 : 0];
    if (bytes.empty()) {
        const std::optional<PixelImage> image = PngCodec::ReadFile(std::string(PAWPATH_ASSET_DIR) + "/" + kFiles[file]);
        if (image) bytes = PngCodec::Encode(*image, nullptr, filtering);
    }
    return bytes;
}

void BM_Decode(benchmark::State& state) {
    const int file = static_cast<int>(state.range(0));
    const auto filtering = state.range(1) ? PngCodec::Filtering::None : PngCodec::Filtering::Adaptive;
    const std::vector<std::uint8_t>& bytes = Stored(file, filtering);
    if (bytes.empty()) {
        state.SkipWithError("the generated art is missing");
        return;
    }
    for (auto _ : state) {
        std::optional<PixelImage> image = PngCodec::Decode(bytes);
        benchmark::DoNotOptimize(image);
    }
    state.SetLabel(std::string(kFiles[file]) + (state.range(1) ? ", unfiltered, " : ", adaptive, ") +
                   std::to_string(bytes.size() / 1024) + " kB");
}
BENCHMARK(BM_Decode)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// Into rows that outlive the decode, as a streaming texture's are.
void BM_DecodeInto(benchmark::State& state) {
    const int file = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t>& bytes = Stored(file, PngCodec::Filtering::None);
    const std::optional<PngCodec::Header> header = bytes.empty() ? std::nullopt : PngCodec::Inspect(bytes);
    if (!header) {
        state.SkipWithError("the generated art is missing");
        return;
    }
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(header->width) * header->height * 4);
    for (auto _ : state) {
        const bool ok = PngCodec::DecodeInto(bytes, header->width, header->height, rows.data(), header->width * 4,
                                             PngCodec::ByteOrder::Bgra);
        benchmark::DoNotOptimize(ok);
    }
    state.SetLabel(std::string(kFiles[file]) + ", unfiltered");
}
BENCHMARK(BM_DecodeInto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
