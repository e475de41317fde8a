#include <gtest/gtest.h>

#include "platform/math/Matrix4.h"

using namespace pawpath::platform;

// The flat-turn shortcut in TRS must agree with the general product for
// every turn, including the quarter turns it snaps.
TEST(Matrix4, TrsShortcutMatchesGeneralProduct) {
    const Vector3 pos{3.5f, -2.0f, 1.0f};
    const Vector3 scale{0.48f, 0.48f, 0.15f};
    for (const float z : {0.0f, 90.0f, -90.0f, 180.0f, 33.0f, 450.0f}) {
        const Matrix4 fast = Matrix4::TRS(pos, {0, 0, z}, scale);
        const Matrix4 slow = Matrix4::Translation(pos) * Matrix4::RotationEuler({0, 0, z}) * Matrix4::Scale(scale);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(fast.m[i][j], slow.m[i][j], 1e-6f) << z << " " << i << j;
        }
    }
    const Vector3 p = Matrix4::TRS({1, 2, 0}, {0, 0, 90}, {1, 1, 1}).MultiplyPoint({1, 0, 0});
    EXPECT_EQ(p, (Vector3{1, 3, 0}));
    const Matrix4 m = Matrix4::TRS(pos, {10, 20, 30}, {2, 3, 4});
    EXPECT_EQ(m.InverseAffine().MultiplyPoint(m.MultiplyPoint({5, 6, 7})), (Vector3{5, 6, 7}));
}
