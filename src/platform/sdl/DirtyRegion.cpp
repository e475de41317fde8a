/*
 * Collects the screen rectangles to redraw, as a short list in which no two lie near each other.
 * Add clips each new rectangle and folds its neighbours into it; past kMaxRects, MergeCheapestPair
 * joins two and sends the result through Add again. Reset must come first, since Add clips to the
 * size it sets.
 */
#include "platform/sdl/DirtyRegion.h"

#include <algorithm>
#include <limits>

namespace pawpath::platform {

namespace {

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool Near(const SDL_Rect& a, const SDL_Rect& b, int gap) {
    // With a gap of 16, rectangles 15 pixels apart are near and those 16 apart are not; both axes
    // must pass.
    return a.x - gap < b.x + b.w && b.x - gap < a.x + a.w && a.y - gap < b.y + b.h && b.y - gap < a.y + a.h;
}

}  // namespace

void DirtyRegion::Reset(int w, int h) {
    width = w;
    height = h;
    rects.clear();
}

void DirtyRegion::Add(const SDL_Rect& bounds) {
    const SDL_Rect screen{0, 0, width, height};
    SDL_Rect r;
    if (!SDL_IntersectRect(&bounds, &screen, &r)) return;
    // Folds in every rectangle the growing one comes near, until none is
    // left: the list then never holds two that should be one.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t k = 0; k < rects.size(); ++k) {
            if (!Near(rects[k], r, kNearPixels)) continue;
            r = Union(r, rects[k]);
            // The list's order doesn't matter, so the last entry fills the hole. The scan then
            // restarts, because the grown r may reach rectangles already passed over.
            rects[k] = rects.back();
            rects.pop_back();
            merged = true;
            break;
        }
    }
    rects.push_back(r);
    if (rects.size() > kMaxRects) MergeCheapestPair();
}

void DirtyRegion::MergeCheapestPair() {
    std::size_t bestA = 0, bestB = 1;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            // Growth is the unchanged area the union would add: two 10x10 squares 20 pixels apart
            // in a row give 400 - 200 = 200.
            const long long growth = Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]);
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    }
    const SDL_Rect u = Union(rects[bestA], rects[bestB]);
    // bestB goes first: it is the higher index, so bestA still points at its own rectangle.
    rects[bestB] = rects.back();
    rects.pop_back();
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestA));
    Add(u);  // the union may now come near others
}

bool DirtyRegion::Finish() {
    long long covered = 0;
    for (const SDL_Rect& r : rects) covered += Area(r);
    return static_cast<double>(covered) <= kWholeShare * static_cast<double>(width) * static_cast<double>(height);
}

}  // namespace pawpath::platform
