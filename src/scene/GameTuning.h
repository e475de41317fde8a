// Every tuning value of the game scene in one place: board spacing, tile
// motion, camera, path line, markers and drawing orders. World units
// throughout; the board's rows run along x and its columns along y.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace pawpath {

// The game playing itself, when it is started so.
struct AutoPlayTuning {
    bool present = false;
    float delayFind_Press = 0.15f;  // game seconds a shown pair waits before its press
    float delayNext = 0.3f;         // after a press, before the next look; the pair counts at 0.25
    float waitGameOver = 1.0f;      // on the win panel before continuing
    float timeScale = 4.0f;         // fast enough to get through a level in seconds, slow enough to follow
};

struct GameTuning {
    // Board. A card is a little narrower than a row step, and a column step
    // leaves the strip of card thickness below each face in view.
    float disX = 0.84f;
    float disY = 0.92f;
    float cardWorldWidth = 0.86f;

    // Tile motion. A slide waits as long as the removed pair stays on
    // screen, so tiles never glide over the two that are going.
    float speedMove = 9.0f;
    float waiterTimeToMove = 0.25f;

    // Camera: 10 units from top to bottom. On a 1280 x 720 landscape screen
    // the 16 rows with the ring fill most of the width, a strip of about 85
    // pixels stays free above the board for the HUD and about 35 below it,
    // so the last row never touches the screen's edge.
    float cameraHalfHeight = 5.0f;
    platform::Vector3 cameraPosition{7.14f, 4.95f, -10.0f};  // x: the middle of rows 0 to 17
    int backdropSortingOrder = -1000;
    platform::Color cameraBackground = platform::Color::FromBytes(31, 134, 174);

    // Path line: thick and warm, so it reads over ivory cards and the teal
    // backdrop alike. Points that run through the ring are pulled in to just
    // outside the outer cards (x in [x, y], y in [w, z]).
    float lineWidth = 0.14f;
    platform::Color lineColor = platform::Color::FromBytes(255, 84, 38);
    platform::Vector4 rectView{0.29f, 13.99f, 8.83f, 0.26f};

    // Markers keep their art's own colours.
    platform::Color selectMarkerTint = platform::Color::White();
    platform::Color hintMarkerTint = platform::Color::White();

    // Drawing orders. Tiles use their layers, 0 to 144; markers and then the
    // line lie over every tile.
    int selectMarkerSortingOrder = 300;
    int hintMarkerSortingOrder = 310;
    int lineSortingOrder = 400;

    // Above 0, every level lasts this many seconds instead of its own limit,
    // so the end of a level can be tried without waiting minutes.
    float levelTimeLimit = 0.0f;

    // Each new board comes in with a wave; taps open when every tile is home.
    bool tileWave = true;
    // The wave's moves along the camera's view axis are shown as size.
    float waveDepthHalving = 8.0f;
    float waveNearestScale = 2.0f;

    AutoPlayTuning autoPlay;

    // "vi" or "en" shows that language whatever the device says; empty
    // follows the device.
    std::string language;
};

}  // namespace pawpath
