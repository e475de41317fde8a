// A triangle list built at run time: positions in the object's own frame, at
// most one set of texture coordinates (origin bottom-left, v up) and three
// vertex numbers per triangle.
#pragma once

#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;        // empty, or one per vertex
    std::vector<int> triangles;     // three per triangle; clockwise seen from the camera is the front
    std::vector<Vector3> normals;   // empty until RecalculateNormals, or set by hand

    const Bounds& GetBounds() const { return bounds; }
    void RecalculateBounds();
    // Each vertex gets the normalised sum of the faces it belongs to; a vertex
    // used by one triangle only (flat shading) gets that face's normal.
    void RecalculateNormals();
    void Clear();

private:
    Bounds bounds;
};

}  // namespace pawpath::platform
