// A polyline through points given in world space, its width running linearly
// from startWidth to endWidth (world units). The joining path of a match uses
// two or four points.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {

class LineRenderer : public Renderer {
public:
    LineRenderer() : Renderer(Kind::Line) {}

    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; shrinking keeps the first points.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (set) or give the origin (get).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& GetPositions() const { return positions; }

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::White();

private:
    std::vector<Vector3> positions;
};

}  // namespace pawpath::platform
