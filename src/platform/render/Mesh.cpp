/*
 * Derives a mesh's box and normals from its vertices and triangles. Neither follows later edits of
 * the public vectors, so both must be recalculated after them.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace pawpath::platform {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds.center = (lo + hi) * 0.5f;
    bounds.extents = (hi - lo) * 0.5f;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    const int n = static_cast<int>(vertices.size());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        const Vector3 a = vertices[i0], b = vertices[i1], c = vertices[i2];
        const Vector3 e1 = b - a, e2 = c - a;
        // The cross product's length is twice the triangle's area, so larger faces weigh more in a
        // shared vertex's sum.
        const Vector3 face{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        normals[i0] += face;
        normals[i1] += face;
        normals[i2] += face;
    }
    for (Vector3& v : normals) {
        const float len = v.Magnitude();
        // A vertex without faces keeps a zero normal; dividing would give NaN.
        if (len > 0.0f) v = v * (1.0f / len);
    }
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
    normals.clear();
    bounds = {};
}

}  // namespace pawpath::platform
