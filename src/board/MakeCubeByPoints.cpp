#include "board/MakeCubeByPoints.h"

#include "platform/math/Vector2.h"

namespace pawpath {

using platform::Vector2;
using platform::Vector3;

namespace {

// Which corner each of the 36 vertices stands at: every vertex serves one
// triangle only, so each face keeps a normal of its own.
constexpr std::array<int, 36> kCornerOfVertex{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3,
                                              4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 7};

// Two triangles per face, each wound the same way round as seen from
// outside the box.
constexpr std::array<int, 36> kTriangles{0,  4,  13, 14, 5,  10, 1,  23, 6,  24, 27, 7,  28, 31, 8,  32, 11, 9,
                                         2,  18, 25, 3,  15, 19, 16, 12, 33, 17, 34, 20, 26, 21, 29, 22, 35, 30};

// A square in the x-z plane from (-hx, -hz) to (hx, hz), the whole picture on it.
std::shared_ptr<platform::Mesh> FlatQuad(float hx, float hz) {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices = {Vector3(-hx, 0.0f, -hz), Vector3(hx, 0.0f, -hz), Vector3(hx, 0.0f, hz), Vector3(-hx, 0.0f, hz)};
    mesh->uv = {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.0f, 1.0f)};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void MakeCubeByPoints::Preload() { MakeCube(&GetGameObject(), x0, x1, x2, x3, x4, x5, x6, x7); }

void MakeCubeByPoints::MakeCube(platform::GameObject*, Vector3 c0, Vector3 c1, Vector3 c2, Vector3 c3, Vector3 c4,
                                Vector3 c5, Vector3 c6, Vector3 c7) {
    const std::array<Vector3, 8> c{c0, c1, c2, c3, c4, c5, c6, c7};
    for (std::size_t i = 0; i < 8; ++i) p[i] = Vector3(c[i].x * x, c[i].y * y, c[i].z * z);
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices.reserve(kCornerOfVertex.size());
    for (const int corner : kCornerOfVertex) mesh->vertices.push_back(p[static_cast<std::size_t>(corner)]);
    mesh->triangles.assign(kTriangles.begin(), kTriangles.end());
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    cubeMesh = std::move(mesh);
}

void MakeCubeByPoints::CreateFaceMesh(float faceWidth, float, float mainScale) {
    CreatMeshBg(mainScale);
    const float f = faceWidth * 0.5f;
    faceMesh = FlatQuad(f, f);
}

void MakeCubeByPoints::CreatMeshBg(float mainScale) { faceMeshBg = FlatQuad(0.5f * mainScale * bgFX, 0.5f * bgFZ); }

}  // namespace pawpath
