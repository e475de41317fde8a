// The interface sheet: panels, buttons, icons, tile markers, the timer bar
// and the level buttons, drawn from distance fields and packed into one PNG
// with a JSON index (see assets/README.md for what each sprite is for).
#pragma once

#include <string>

#include "FloatImage.h"
#include "Palette.h"
#include "SpriteSheet.h"

namespace pawpath::assetgen {

class InterfaceArtBuilder {
public:
    InterfaceArtBuilder(const Palette& palette, int scale) : palette(palette), scale(scale) {}

    // Writes `<base>.png` and `<base>.json` into `folder`.
    void Write(const std::string& folder, const std::string& base) const;

private:
    FloatImage Panel() const;
    FloatImage Ribbon() const;
    FloatImage WideButton(const std::string& colour) const;
    FloatImage RoundButton(const std::string& colour) const;
    FloatImage LevelButton(const std::string& colour, bool locked) const;
    FloatImage Icon(const std::string& name) const;
    FloatImage Star(bool earned) const;
    FloatImage Marker(const std::string& colour, bool sparkles) const;
    FloatImage TimerFrame() const;
    FloatImage TimerFill() const;
    FloatImage Plate() const;

    const Palette& palette;
    int scale;
};

}  // namespace pawpath::assetgen
