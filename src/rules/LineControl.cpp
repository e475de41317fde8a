#include "rules/LineControl.h"

#include "platform/render/LineRenderer.h"
#include "platform/routine/RoutineWaits.h"

namespace pawpath {

void LineControl::SetLine(platform::Vector3 p1, platform::Vector3 p2, platform::Vector3 p3, platform::Vector3 p4) {
    if (!line) return;
    // The first three points fall together for a straight path: only its
    // two ends are drawn.
    if (p1 == p2 && p2 == p3) {
        line->SetPositionCount(2);
        line->SetPosition(0, p1);
        line->SetPosition(1, p4);
    } else {
        line->SetPositionCount(4);
        line->SetPosition(0, p1);
        line->SetPosition(1, p2);
        line->SetPosition(2, p3);
        line->SetPosition(3, p4);
    }
    line->enabled = true;
    StartCoroutine(StartLine());
}

void LineControl::Hide() {
    StopAllCoroutines();
    if (line) line->enabled = false;
}

platform::Routine LineControl::StartLine() {
    co_await platform::WaitForSeconds{showSeconds};
    if (line) line->enabled = false;
}

}  // namespace pawpath
