// The interface sheet: panels, ribbons, buttons in every look, icons, badge,
// focus rings, tile markers, the timer bar and the level buttons, drawn from
// distance fields to the sizes of UiCatalogue and packed into two PNG pages
// (the first screen's pieces, the rest) with a JSON index (assets/README.md).
#pragma once

#include <string>

#include "FloatImage.h"
#include "Gradient.h"
#include "Palette.h"
#include "SpriteSheet.h"

namespace pawpath::assetgen {

class InterfaceArtBuilder {
public:
    InterfaceArtBuilder(const Palette& palette, int scale) : palette(palette), scale(scale) {}

    // Writes `<base>.png` and `<base>.json` into `folder`.
    void Write(const std::string& folder, const std::string& base) const;

private:
    enum class Look { Normal, Hover, Pressed, Disabled };
    static Look LookOf(const std::string& suffix);

    // The piece of that name, drawn at this builder's scale.
    FloatImage Draw(const std::string& name) const;
    Color ButtonColour(const std::string& colour, Look look) const;

    FloatImage Panel() const;
    FloatImage PanelInset() const;
    FloatImage Ribbon(const std::string& colour) const;
    FloatImage WideButton(Color base, Look look) const;
    FloatImage RoundButton(Color base, Look look) const;
    FloatImage LevelButton(Color base, Look look, bool locked) const;
    FloatImage Badge() const;
    FloatImage FocusRing(bool round) const;
    FloatImage Icon(const std::string& name) const;
    FloatImage Star(bool earned) const;
    FloatImage Marker(const std::string& colour, bool sparkles) const;
    FloatImage TimerFrame() const;
    // The timer's fill in the palette's colour of that name: the running
    // time, or its last seconds.
    FloatImage TimerFill(const std::string& colour) const;
    FloatImage Plate() const;

    const Palette& palette;
    int scale;
};

}  // namespace pawpath::assetgen
