/*
 * Builds joining paths of two to four points and takes out the points that do not turn. Paths of
 * three or four points are trimmed as they are made, so Print shows just the ends and the real
 * corners.
 */
#include "rules/LPath.h"

namespace pawpath {

LPath::LPath(const Vec2& p0, const Vec2& p1) : N(2), PATH{p0, p1}, length(2) {}

LPath::LPath(const Vec2& p0, const Vec2& p1, const Vec2& p2) : N(3), PATH{p0, p1, p2}, length(3) { Trim(); }

LPath::LPath(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3)
    : N(4), PATH{p0, p1, p2, p3}, length(4) {
    Trim();
}

void LPath::Trim() {
    bool removed = true;
    while (removed && N >= 3) {
        removed = false;
        for (int i = 0; i + 2 < N; ++i) {
            const Vec2& a = PATH[i];
            const Vec2& b = PATH[i + 1];
            const Vec2& c = PATH[i + 2];
            // (1,1)(1,3)(1,5)(4,5) loses (1,3), as the first three share R = 1; the scan then
            // restarts because the neighbours have changed.
            if ((a.R == b.R && b.R == c.R) || (a.C == b.C && b.C == c.C)) {
                Remove(i + 1);
                removed = true;
                break;
            }
        }
    }
}

void LPath::Remove(int index) {
    if (index < 0 || index > 3) return;
    for (int i = index; i + 1 < length; ++i) PATH[i] = PATH[i + 1];
    --N;
}

std::string LPath::Print() const {
    std::string text = "lpath=";
    for (int i = 0; i < N; ++i) text += PATH[i].Print();
    return text;
}

}  // namespace pawpath
