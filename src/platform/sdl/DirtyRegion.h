// Where a frame differs from the one the screen holds: which commands of the
// two draw lists changed, and the few rectangles their old and new places
// make. Drawing only those costs what changed instead of the whole window.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace pawpath::platform {

class DirtyRegion {
public:
    // Matches the commands of an old list of `oldCount` and a new one of
    // `newCount` in order: the common run at the front, the common run at
    // the back, and between them each command with the next one that draws
    // the same, within kLookAhead commands (so a command taken out or put in
    // leaves the rest matched); what is left unmatched changed.
    // `same(i, j)` tells whether new command i draws what old command j
    // drew. Every old command left unmatched goes to `oldChanged`, every new
    // one to `newChanged`, in order. Any matching that keeps the order is
    // safe: a pixel outside every unmatched command is drawn by the same
    // commands, in the same order, in both frames.
    template <typename Same>
    static void FindChanged(std::size_t oldCount, std::size_t newCount, Same same, std::vector<std::size_t>& oldChanged,
                            std::vector<std::size_t>& newChanged);

    // Starts an empty region on a screen of width x height.
    void Reset(int width, int height);
    // Adds a command's screen bounds; clipped to the screen, empty ones ignored.
    void Add(const SDL_Rect& bounds);
    // Done adding: true when the region is to be drawn as Rects(), false
    // when it covers so much of the screen that a whole redraw is cheaper.
    bool Finish();
    const std::vector<SDL_Rect>& Rects() const { return rects; }

    // Rectangles nearer than this are drawn as one: each one drawn costs a
    // pass over the list, and the seam between two costs more than the gap.
    static constexpr int kNearPixels = 16;
    static constexpr std::size_t kMaxRects = 16;
    static constexpr std::size_t kLookAhead = 16;
    // Past this share of the screen the frame is drawn whole.
    static constexpr double kWholeShare = 0.6;

private:
    void MergeCheapestPair();

    int width = 0;
    int height = 0;
    std::vector<SDL_Rect> rects;
};

template <typename Same>
void DirtyRegion::FindChanged(std::size_t oldCount, std::size_t newCount, Same same,
                              std::vector<std::size_t>& oldChanged, std::vector<std::size_t>& newChanged) {
    oldChanged.clear();
    newChanged.clear();
    const std::size_t shorter = oldCount < newCount ? oldCount : newCount;
    std::size_t front = 0;
    while (front < shorter && same(front, front)) ++front;
    std::size_t back = 0;
    while (front + back < shorter && same(newCount - 1 - back, oldCount - 1 - back)) ++back;
    const std::size_t oldEnd = oldCount - back;
    const std::size_t newEnd = newCount - back;
    std::size_t i = front;  // in the new list
    std::size_t j = front;  // in the old list
    while (i < newEnd && j < oldEnd) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        bool resynced = false;
        for (std::size_t d = 1; d <= kLookAhead && !resynced; ++d) {
            if (j + d < oldEnd && same(i, j + d)) {
                for (std::size_t k = j; k < j + d; ++k) oldChanged.push_back(k);  // taken out
                j += d;
                resynced = true;
            } else if (i + d < newEnd && same(i + d, j)) {
                for (std::size_t k = i; k < i + d; ++k) newChanged.push_back(k);  // put in
                i += d;
                resynced = true;
            }
        }
        if (!resynced) {  // changed in place
            oldChanged.push_back(j++);
            newChanged.push_back(i++);
        }
    }
    for (; j < oldEnd; ++j) oldChanged.push_back(j);
    for (; i < newEnd; ++i) newChanged.push_back(i);
}

}  // namespace pawpath::platform
