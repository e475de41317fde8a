// An interface picture (or a plain coloured rectangle when it has no sprite),
// stretched over its RectTransform. A filled image shows only part of itself,
// as the timer bar does; a sliced one keeps its sprite's corners at their own
// size and stretches the edges and the centre, as panels and buttons need.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/render/Sprite.h"

namespace pawpath::platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical };

    Image() : Graphic(Kind::Image) {}

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the filled part starts: 0 = left (horizontal) or bottom
    // (vertical), 1 = right or top.
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0 to 1; only a Filled image reads it

    // The shown fraction of the rectangle, as (start, end) along the fill
    // axis, each 0 to 1 from the left or bottom edge.
    void GetFillSpan(float& start, float& end) const;
};

}  // namespace pawpath::platform
