// Draws the path of a removed pair for a quarter of a second: two points for
// a straight path, four through the corners otherwise.
#pragma once

#include "platform/Component.h"
#include "platform/routine/Routine.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {
class LineRenderer;
}

namespace pawpath {

class LineControl : public platform::Component {
public:
    static constexpr double showSeconds = 0.25;

    platform::LineRenderer* line = nullptr;

    // A second line within the quarter second replaces the points; each line
    // drawn hides the line when its own quarter second is over.
    void SetLine(platform::Vector3 p1, platform::Vector3 p2, platform::Vector3 p3, platform::Vector3 p4);

    // Takes the line down at once and forgets the waits of earlier lines,
    // so a new board never shows a path of the old one.
    void Hide();

private:
    platform::Routine StartLine();
};

}  // namespace pawpath
