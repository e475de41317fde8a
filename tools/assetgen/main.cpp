// The build-time asset generator: draws the tile sheet, the interface art and
// the backdrop, synthesises the sounds, all from the recipes in assets/.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <future>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "AnimalList.h"
#include "BackdropPainter.h"
#include "FloatImage.h"
#include "IconBuilder.h"
#include "InterfaceArtBuilder.h"
#include "Palette.h"
#include "SoundSynth.h"
#include "SpriteSheet.h"
#include "TileSheetBuilder.h"
#include "WavFile.h"
#include "platform/sdl/art/EmojiFont.h"
#include "platform/render/PngCodec.h"

namespace {

struct Options {
    std::string recipes;
    std::string out;
    std::string emojiFont;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--recipes") options.recipes = argv[i + 1];
        else if (key == "--out") options.out = argv[i + 1];
        else if (key == "--emoji-font") options.emojiFont = argv[i + 1];
        else return false;
    }
    return !options.recipes.empty() && !options.out.empty() && !options.emojiFont.empty();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pawpath;
    using namespace pawpath::assetgen;
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: pawpath_assetgen --recipes DIR --out DIR --emoji-font FILE\n");
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    std::string timings;
    try {
        std::filesystem::create_directories(options.out);
        const Palette palette = Palette::Load(options.recipes + "/palette.json");
        const std::vector<Animal> animals = AnimalList::Load(options.recipes + "/animals.txt");

        platform::EmojiFont font;
        if (!font.Open(options.emojiFont)) throw std::runtime_error(font.LastError());
        std::vector<FloatImage> pictures;
        for (const Animal& animal : animals) {
            const platform::PixelImage glyph = font.Render(animal.codepoint);
            if (glyph.IsEmpty()) {
                throw std::runtime_error("the emoji font cannot draw " + animal.name + ": " + font.LastError());
            }
            pictures.push_back(FloatImage::FromPixels(glyph));
        }

        // Every output is independent of the others once the emoji are in
        // memory, so they are drawn side by side to keep the build step short.
        std::vector<std::pair<std::string, std::function<void()>>> jobs;
        // The game draws a sheet's denser copy once a picture is shown at
        // more than half a step past its pixels. Cards reach about 2.9 times
        // their scale-1 size on a 3840x2160 screen, so the tiles come at 3x
        // as well (the emoji font's one strike, 136 x 128, is then used at
        // about its own size: 1.4 MB more). The interface stops at 2x: at
        // 4K it is drawn 1.5 times its 2x pixels, and a 3x sheet would cost
        // 1.1 MB more on disk and 40 MB more once drawn.
        for (int scale : {1, 2, 3}) {
            const std::string suffix = scale == 1 ? "" : "@" + std::to_string(scale) + "x";
            jobs.emplace_back("tiles" + suffix, [&, scale, suffix] {
                TileSheetBuilder(palette, scale).Write(animals, pictures, options.out, "tiles" + suffix);
            });
            if (scale > 2) continue;
            jobs.emplace_back("ui" + suffix, [&, scale, suffix] { InterfaceArtBuilder(palette, scale).Write(options.out, "ui" + suffix); });
        }
        for (const auto& [name, w, h] : {std::tuple{"backdrop", 1280, 720}, std::tuple{"backdrop_portrait", 720, 1280}}) {
            jobs.emplace_back(name, [&, name = std::string(name), w = w, h = h] {
                std::string error;
                const std::string path = options.out + "/" + name + ".png";
                if (!platform::PngCodec::WriteFile(BackdropPainter(palette).Paint(w, h).ToPixels(), path, &error,
                                                   platform::PngCodec::Filtering::None)) {
                    throw std::runtime_error(error);
                }
            });
        }
        // The interstitial's animals, whole and at the emoji's own size, with
        // no tile card under them: the ad draws them on its own card and never
        // larger than this, so they stay sharp. One picture file each, listed
        // in ad_animals.json: an ad shows one animal at a time, and a shared
        // sheet was all eight held in memory for the one the banner shows.
        jobs.emplace_back("ad_animals", [&] {
            nlohmann::json sprites = nlohmann::json::object();
            for (const int kind : {0, 1, 4, 12, 6, 2, 9, 5}) {
                const FloatImage& picture = pictures.at(static_cast<std::size_t>(kind));
                const std::string file = "ad_animal_" + std::to_string(kind) + ".png";
                std::string error;
                if (!platform::PngCodec::WriteFile(picture.ToPixels(), options.out + "/" + file, &error,
                                                   platform::PngCodec::Filtering::None)) {
                    throw std::runtime_error(error);
                }
                sprites["animal_" + std::to_string(kind)] = {
                    {"image", file}, {"x", 0}, {"y", 0}, {"w", picture.Width()}, {"h", picture.Height()}};
            }
            std::ofstream json(options.out + "/ad_animals.json");
            json << nlohmann::json{{"sprites", sprites}}.dump(1) << '\n';
            if (!json) throw std::runtime_error("cannot write " + options.out + "/ad_animals.json");
        });
        // Kind 0 is on every level's board, so the icon shows an animal players know.
        jobs.emplace_back("icons", [&] { IconBuilder(palette).Write(pictures.front(), options.out); });
        jobs.emplace_back("sounds", [&] {
            int sampleRate = 44100;
            for (const SoundRecipe& recipe : SoundSynth::Load(options.recipes + "/sounds.json", sampleRate)) {
                WavFile::Write(options.out + "/" + recipe.name + ".wav", SoundSynth::Render(recipe, sampleRate), sampleRate);
            }
        });
        std::vector<std::future<double>> running;
        for (auto& job : jobs) {
            running.push_back(std::async(std::launch::async, [&job] {
                const auto from = Clock::now();
                job.second();
                return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
            }));
        }
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            // get() rethrows a job's failure here, on the main thread.
            const double ms = running[i].get();
            timings += (i ? ", " : "") + jobs[i].first + " " + std::to_string(static_cast<int>(ms)) + " ms";
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pawpath_assetgen: %s\n", e.what());
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    std::printf("pawpath_assetgen: wrote %s in %.0f ms (%s)\n", options.out.c_str(), ms, timings.c_str());
    return 0;
}
