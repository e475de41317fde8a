// Reaches into the board builder's generator for tests and benchmarks: runs
// it alone and reads what it made and planted.
#pragma once

#include <vector>

#include "board/CuberCreater.h"

namespace pawpath {

class CuberCreaterInspector {
public:
    struct Planted {
        Vec2 first;
        Vec2 second;
        int kind = 0;
        bool onEdge = false;
        float unitDraw = 0.0f;
    };

    static void RandomMap(CuberCreater& board, int level) { board.RandomMap(level); }
    static const Grid<std::int32_t>& GridIndex(const CuberCreater& board) { return board.gridIndex; }
    static std::vector<Planted> PlantedPairs(const CuberCreater& board) {
        std::vector<Planted> out;
        for (const auto& p : board.plantedPairs) out.push_back({p.first, p.second, p.kind, p.onEdge, p.unitDraw});
        return out;
    }
};

}  // namespace pawpath
