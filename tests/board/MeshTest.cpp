/*
 * Builds meshes with three board components and checks the numbers that come out: corner
 * positions, texture coordinates, triangle order and bounds. CreaterMesh is read back through the
 * MeshRenderer on its object, QuadUV both as a bare mesh and as a backdrop that a DrawList
 * projects to pixels, and MakeCubeByPoints through its own mesh fields. The small vector helpers
 * serve the check that the box's triangles face outward. Each test makes its own scene or meshes,
 * so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "board/CreaterMesh.h"
#include "board/MakeCubeByPoints.h"
#include "board/QuadUV.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"

using namespace pawpath;
using platform::Vector2;
using platform::Vector3;

namespace {

// The tolerance takes up float rounding in sums such as 0.66 + 0.33, and the label tells which
// corner failed.
void ExpectNear(Vector2 got, Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
}

Vector3 Sub(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

TEST(CreaterMesh, EachPartShowsItsNinthAndStrayPartsShowTheLast) {
    struct Case {
        int part;
        Vector2 from;
    };
    // Parts count from 1 along the bottom row and then upwards: part 5 is column (5 - 1) % 3 = 1
    // and row (5 - 1) / 3 = 1, so it starts at (0.33, 0.33). The steps are 0.33 and 0.66, not
    // exact thirds. 0, 12 and -4 lie outside 1 to 9 and must give the corner of part 9.
    const Case cases[] = {{1, {0.0f, 0.0f}},    {3, {0.66f, 0.0f}},  {5, {0.33f, 0.33f}}, {7, {0.0f, 0.66f}},
                          {9, {0.66f, 0.66f}}, {0, {0.66f, 0.66f}}, {12, {0.66f, 0.66f}}, {-4, {0.66f, 0.66f}}};
    platform::Scene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // Added to a live object, the component builds its square at once.
        platform::GameObject& piece = scene.CreateObject("piece");
        piece.AddComponent<CreaterMesh>(c.part);
        const auto* renderer = piece.GetComponent<platform::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->mesh, nullptr);
        const platform::Mesh& mesh = *renderer->mesh;
        ASSERT_EQ(mesh.uv.size(), 4u);
        ExpectNear(mesh.uv[0], c.from, "bottom-left");
        ExpectNear(mesh.uv[2], c.from + Vector2(0.33f, 0.33f), "top-right");
        EXPECT_NEAR(mesh.vertices[2].x - mesh.vertices[0].x, 0.33f, 1e-6f);
        // Both triangles share the diagonal from corner 0 to corner 2 and turn the same way.
        EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    }
}

TEST(QuadUV, TextureSpansTheWidthWithOneCopyCentred) {
    struct Case {
        float width;
        float uFrom;
        float uTo;
    };
    // u runs from 0.5 - width / 2 to 0.5 + width / 2. Width 3 gives -1 to 2, three whole copies;
    // width 2 gives -0.5 to 1.5, one whole copy with half a copy on either side.
    for (const Case c : {Case{1.0f, 0.0f, 1.0f}, Case{3.0f, -1.0f, 2.0f}, Case{2.0f, -0.5f, 1.5f}}) {
        SCOPED_TRACE(c.width);
        const auto mesh = QuadUV::Build(c.width, 2.0f);
        ASSERT_EQ(mesh->uv.size(), 4u);
        float lo = mesh->uv[0].x, hi = mesh->uv[0].x;
        for (const Vector2& uv : mesh->uv) {
            lo = std::min(lo, uv.x);
            hi = std::max(hi, uv.x);
        }
        EXPECT_FLOAT_EQ(lo, c.uFrom);
        EXPECT_FLOAT_EQ(hi, c.uTo);
        // The rectangle's middle shows the picture's middle.
        EXPECT_FLOAT_EQ((lo + hi) * 0.5f, 0.5f);
        EXPECT_FLOAT_EQ(mesh->GetBounds().Size().x, c.width);
        EXPECT_FLOAT_EQ(mesh->GetBounds().Size().y, 2.0f);
    }
}

TEST(QuadUV, BackdropFacesTheCameraAndRepeatsItsPicture) {
    platform::Scene scene;
    scene.GetInput().SetScreenSize({1280, 720});
    platform::GameObject& cam = scene.CreateObject("camera");
    cam.transform.localPosition = {0, 0, -10};
    // The orthographic size is half the view's height, so 720 pixels show 10 units, 72 pixels to a
    // unit.
    cam.AddComponent<platform::Camera>().orthographicSize = 5.0f;
    auto texture = std::make_shared<platform::Texture>(platform::PixelImage(160, 90));
    const platform::Sprite picture = platform::Sprite::Whole(texture);
    QuadUV::MakeBackdrop(scene, picture, {0, 0, 0}, 10.0f, -5);
    scene.Step(1.0 / 60.0);  // the rectangle is built just before the first frame

    platform::DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Meshes().size(), 1u);
    const platform::MeshItem& item = list.Meshes()[0];
    EXPECT_EQ(item.indexCount, 6u) << "both triangles face the camera";
    EXPECT_EQ(item.texture, texture.get());
    EXPECT_EQ(texture->wrapMode, platform::WrapMode::Repeat);
    // The view is 10 units tall on 720 pixels; one copy is 16/9 of that
    // wide and three copies reach past both sides of a 16:9 screen.
    const platform::MeshVertex* v = list.MeshVertices().data() + item.firstVertex;
    // One copy is 10 * 160 / 90 = 17.78 units or 1280 pixels wide, so the three run from 640 -
    // 1920 = -1280 to 2560.
    EXPECT_NEAR(v[0].position.x, 640.0f - 1.5f * 1280.0f, 0.5f);
    EXPECT_NEAR(v[1].position.x, 640.0f + 1.5f * 1280.0f, 0.5f);
    // Screen y grows downwards: the bottom corner is at 720 and the top one at 0.
    EXPECT_NEAR(v[0].position.y, 720.0f, 0.5f);
    EXPECT_NEAR(v[2].position.y, 0.0f, 0.5f);
}

TEST(MakeCubeByPoints, EveryVertexServesOneTriangleAtItsCornerAndFacesOutward) {
    platform::Scene scene;
    auto& maker = scene.CreateObject("box").AddComponent<MakeCubeByPoints>();
    maker.x = 2.0f;
    maker.y = 1.0f;
    maker.z = 3.0f;
    // A unit box: 0 to 3 round the bottom, each top corner over its partner.
    maker.x0 = {0, 0, 0};
    maker.x1 = {1, 0, 0};
    maker.x2 = {1, 0, 1};
    maker.x3 = {0, 0, 1};
    maker.x5 = {0, 1, 0};
    maker.x6 = {1, 1, 0};
    maker.x7 = {1, 1, 1};
    maker.x4 = {0, 1, 1};
    // The box is built from the scale and points set above, so Preload has to come after them.
    maker.Preload();
    ASSERT_NE(maker.cubeMesh, nullptr);
    const platform::Mesh& box = *maker.cubeMesh;
    // Twelve triangles of three corners with nothing shared make 36, which lets neighbouring faces
    // have different normals at the same corner.
    ASSERT_EQ(box.vertices.size(), 36u);
    ASSERT_EQ(box.triangles.size(), 36u);
    EXPECT_TRUE(box.uv.empty());
    EXPECT_EQ(box.normals.size(), 36u);

    // Sorted, the indices must read 0 to 35 without gap or repeat, which proves that each vertex
    // belongs to exactly one triangle.
    std::vector<int> sorted = box.triangles;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 36; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);

    const Vector3 centre{1.0f, 0.5f, 1.5f};
    for (std::size_t t = 0; t < 36; t += 3) {
        const Vector3 a = box.vertices[static_cast<std::size_t>(box.triangles[t])];
        const Vector3 b = box.vertices[static_cast<std::size_t>(box.triangles[t + 1])];
        const Vector3 c = box.vertices[static_cast<std::size_t>(box.triangles[t + 2])];
        // The cross product of two edges points to the side that the winding gives. On the face at
        // x = 2 it must point along +x; the triangle's middle lies 1 to that side of the centre,
        // so the dot product is positive. Swapping two corners would turn its sign.
        const Vector3 normal = Cross(Sub(b, a), Sub(c, a));
        const Vector3 middle{(a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f, (a.z + b.z + c.z) / 3.0f};
        EXPECT_GT(Dot(normal, Sub(middle, centre)), 0.0f) << "triangle " << t / 3 << " is wound the other way";
    }
    EXPECT_FLOAT_EQ(box.GetBounds().Size().x, 2.0f);
    EXPECT_FLOAT_EQ(box.GetBounds().Size().z, 3.0f);
    // The corners of the last box are its scaled points.
    EXPECT_FLOAT_EQ(maker.Corners()[7].z, 3.0f);
    EXPECT_FLOAT_EQ(maker.Corners()[2].x, 2.0f);
}

TEST(MakeCubeByPoints, FaceIsSquareAndBackgroundTakesTheMainScale) {
    platform::Scene scene;
    auto& maker = scene.CreateObject("box").AddComponent<MakeCubeByPoints>();
    maker.bgFX = 2.0f;
    maker.bgFZ = 4.0f;
    // The height of 9 is unlike the other arguments, so it would show in the face's bounds if it
    // were used.
    maker.CreateFaceMesh(1.5f, 9.0f, 3.0f);
    ASSERT_NE(maker.faceMesh, nullptr);
    ASSERT_NE(maker.faceMeshBg, nullptr);
    EXPECT_FLOAT_EQ(maker.faceMesh->GetBounds().Size().x, 1.5f);
    EXPECT_FLOAT_EQ(maker.faceMesh->GetBounds().Size().z, 1.5f) << "the face's height is not read";
    EXPECT_FLOAT_EQ(maker.faceMeshBg->GetBounds().Size().x, 6.0f);
    EXPECT_FLOAT_EQ(maker.faceMeshBg->GetBounds().Size().z, 4.0f);
    // Each triangle is wound the opposite way to those of the CreaterMesh square.
    EXPECT_EQ(maker.faceMesh->triangles, (std::vector<int>{0, 2, 1, 0, 3, 2}));
}
