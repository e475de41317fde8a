/*
 * Builds, multiplies and inverts the matrices that place objects, and applies them to points and
 * directions. TRS composes scale, then rotation, then translation, with a shorter path for turns
 * about z alone. The products and the inverse rely on the bottom row staying 0, 0, 0, 1, which the
 * builders here keep.
 */
#include "platform/math/Matrix4.h"

#include <cmath>
#include <numbers>

namespace pawpath::platform {

Matrix4 Matrix4::Translation(Vector3 t) {
    Matrix4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4 Matrix4::Scale(Vector3 s) {
    Matrix4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

namespace {

// Quarter turns are common (portrait board, turned pictures); snapping their
// sines and cosines keeps positions exact instead of 1e-8 off.
void SinCosDegrees(float degrees, float& s, float& c) {
    const double wrapped = std::fmod(static_cast<double>(degrees), 360.0);
    const double quarter = wrapped / 90.0;
    if (quarter == std::floor(quarter)) {
        static constexpr float kSin[4] = {0, 1, 0, -1};
        static constexpr float kCos[4] = {1, 0, -1, 0};
        // C++ keeps the sign in fmod and %, so negative angles need the extra +4: -90 gives
        // quarter -1, then index 3, hence sine -1 and cosine 0.
        const int q = ((static_cast<int>(quarter) % 4) + 4) % 4;
        s = kSin[q];
        c = kCos[q];
        return;
    }
    const double rad = wrapped * std::numbers::pi / 180.0;
    s = static_cast<float>(std::sin(rad));
    c = static_cast<float>(std::cos(rad));
}

}  // namespace

Matrix4 Matrix4::RotationEuler(Vector3 e) {
    float sx, cx, sy, cy, sz, cz;
    SinCosDegrees(e.x, sx, cx);
    SinCosDegrees(e.y, sy, cy);
    SinCosDegrees(e.z, sz, cz);
    Matrix4 rx, ry, rz;
    rx.m[1][1] = cx; rx.m[1][2] = -sx; rx.m[2][1] = sx; rx.m[2][2] = cx;
    ry.m[0][0] = cy; ry.m[0][2] = sy; ry.m[2][0] = -sy; ry.m[2][2] = cy;
    rz.m[0][0] = cz; rz.m[0][1] = -sz; rz.m[1][0] = sz; rz.m[1][1] = cz;
    // Points are column vectors, so the rightmost factor acts first: z, then x, then y.
    return ry * rx * rz;
}

Matrix4 Matrix4::TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
    if (eulerDegrees.x == 0.0f && eulerDegrees.y == 0.0f) {
        // Nearly every object of a 2D board turns only about the view axis:
        // build that matrix directly instead of multiplying three.
        float s, c;
        SinCosDegrees(eulerDegrees.z, s, c);
        Matrix4 r;
        // Equals translation * rz * scale: each column of the turn is multiplied by its own axis's
        // scale. With z = 90 and scale (2, 3, 1), the x axis becomes (0, 2) and the y axis (-3,
        // 0).
        r.m[0][0] = c * scale.x; r.m[0][1] = -s * scale.y; r.m[0][3] = position.x;
        r.m[1][0] = s * scale.x; r.m[1][1] = c * scale.y;  r.m[1][3] = position.y;
        r.m[2][2] = scale.z;                               r.m[2][3] = position.z;
        return r;
    }
    return Translation(position) * RotationEuler(eulerDegrees) * Scale(scale);
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    }
    return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves the translation column out, so directions turn and scale but do not shift.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4 Matrix4::InverseAffine() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (std::fabs(det) < 1e-20f) return Identity();
    const float inv = 1.0f / det;
    Matrix4 r;
    // The upper 3x3 is inverted as its transposed cofactors over the determinant.
    r.m[0][0] = (e * i - f * h) * inv;
    r.m[0][1] = (c * h - b * i) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = (f * g - d * i) * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = (c * d - a * f) * inv;
    r.m[2][0] = (d * h - e * g) * inv;
    r.m[2][1] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    const Vector3 t = GetTranslation();
    for (int row = 0; row < 3; ++row) {
        // The inverse must undo the shift after the turn and scale, so its translation is minus
        // the inverted 3x3 applied to the old one. It reads the r.m entries filled in above.
        r.m[row][3] = -(r.m[row][0] * t.x + r.m[row][1] * t.y + r.m[row][2] * t.z);
    }
    return r;
}

}  // namespace pawpath::platform
