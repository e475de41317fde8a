// An interface text: UTF-8 content in a colour and a size, placed inside its
// RectTransform by its alignment.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace pawpath::platform {

class Text : public Graphic {
public:
    // Labels sit on buttons; a label that caught presses would take them
    // from the button underneath, so texts are not targets unless asked.
    Text() : Graphic(Kind::Text) { raycastTarget = false; }

    std::string text;
    int fontSize = 14;  // interface units; the canvas scale turns it into pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;   // break lines at the rectangle's width
    bool bold = false;  // titles and numbers: the font's bold face
};

}  // namespace pawpath::platform
