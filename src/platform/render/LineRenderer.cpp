/*
 * Edits the point list of a line; the count must be raised first, because setting a point never
 * grows the list.
 */
#include "platform/render/LineRenderer.h"

namespace pawpath::platform {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line.
    positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= GetPositionCount()) return;
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return {};
    return positions[static_cast<std::size_t>(index)];
}

}  // namespace pawpath::platform
