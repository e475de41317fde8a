// An affine 4x4 matrix for object transforms: translation, Euler rotation
// (applied z, then x, then y, as phone engines do) and scale.
#pragma once

#include "platform/math/Vector3.h"

namespace pawpath::platform {

struct Matrix4 {
    // m[row][column]; points are column vectors, so p' = M * p.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(Vector3 t);
    static Matrix4 Scale(Vector3 s);
    static Matrix4 RotationEuler(Vector3 eulerDegrees);
    static Matrix4 TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale);

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 GetTranslation() const { return {m[0][3], m[1][3], m[2][3]}; }

    // Inverse of an affine matrix; a singular one (zero scale) yields identity.
    Matrix4 InverseAffine() const;
};

}  // namespace pawpath::platform
