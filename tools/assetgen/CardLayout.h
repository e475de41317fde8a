// Where things sit on a tile card. The board draws 16 x 9 cards on a
// 1280 x 720 screen with a HUD strip above, so a card is 64 x 72 pixels at
// scale 1: a 60 x 62 face, the card's thickness below it, and a soft shadow.
// Markers use the same frame so they can be drawn at the card's own position.
#pragma once

namespace pawpath::assetgen {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class CardLayout {
public:
    explicit CardLayout(int scale) : scale(scale) {}

    int Scale() const { return scale; }
    int Width() const { return 64 * scale; }
    int Height() const { return 72 * scale; }
    Rect Face() const { return {2 * scale, 1 * scale, 60 * scale, 62 * scale}; }
    // How far the card's body shows below the face.
    float Thickness() const { return 5.5f * scale; }
    float Radius() const { return 10.0f * scale; }
    // The box an animal is fitted into, centred on the face.
    Rect Picture() const { return {8 * scale, 7 * scale, 48 * scale, 50 * scale}; }

private:
    int scale;
};

}  // namespace pawpath::assetgen
