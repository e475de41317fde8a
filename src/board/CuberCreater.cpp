#include "board/CuberCreater.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/BoardRules.h"
#include "board/Tile.h"
#include "board/TilePrefab.h"
#include "persistence/SavedBoard.h"
#include "persistence/Settings.h"
#include "platform/system/ApplicationService.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace pawpath {

namespace {

// The generator names the outer lines of the playable area by number; they
// match an 18 x 11 board (ring included) only.
constexpr int kTopRow = 1;
constexpr int kBottomRow = 16;
constexpr int kLeftCol = 1;
constexpr int kRightCol = 9;

// Fewer easy pairs as the level rises: 15 at first, one less every three
// levels, never fewer than 3.
int PlantedPairCount(int level) {
    return std::max(3, 15 - static_cast<int>(std::floor((level - 1) / 3.0)));
}

// More kinds as the level rises, so fewer tiles share a picture: 24 at first,
// one more every two levels, at most 60.
int KindCount(int level) { return std::min(static_cast<int>(std::floor((level - 1) * 0.5)) + 24, 60); }

}  // namespace

CuberCreater::CuberCreater() : tilePrefabs(MakeTilePrefab), DR{0, 0, -1, 1}, DC{-1, 1, 0, 0} {}

void CuberCreater::CreateTile() {
    listTileScript = Grid<Tile*>(numberRow, numberCol, nullptr);
    listPos = Grid<platform::Vector2>(numberRow, numberCol);
    // Running sums, so that the positions are exactly what repeated steps of
    // disX and disY give.
    float x = 0.0f;
    for (int r = 0; r < numberRow; ++r) {
        float y = 0.0f;
        for (int c = 0; c < numberCol; ++c) {
            listPos(r, c) = platform::Vector2(x, y);
            if (r >= 1 && r <= numberRow - 2 && c >= 1 && c <= numberCol - 2) InstantNewTile(listPos(r, c), r, c);
            y += disY;
        }
        x += disX;
    }
    ResetFromLevel(1, false);
}

void CuberCreater::InstantNewTile(platform::Vector2 pos, int row, int col) {
    platform::GameObject& copy = tilePrefabs(GetScene(), nullptr);
    copy.transform.SetPosition(platform::Vector3(pos, 0.0f));
    copy.transform.localEulerAngles = {0.0f, 0.0f, 0.0f};
    listTileScript(row, col) = copy.GetComponent<Tile>();
    listTileScript(row, col)->board = this;
    copy.SetParent(&GetGameObject(), true);
    // Read back: the board frame is where the tile really stands under the board.
    listPos(row, col) = copy.transform.localPosition.XY();
}

bool CuberCreater::ResetFromLevel(int currenrLevel, bool isLoadFromSave) {
    RandomMap(currenrLevel);
    // A board with no rules object (only in tests of the board alone) is
    // drawn as a level of the first movement type.
    ResetLayer(rules ? rules->GetCheckType() : 1);
    if (isLoadFromSave) {
        const SavedBoard saved = SavedBoard::Parse(Settings::GetSave(), static_cast<int>(listTileIcon.size()));
        if (saved.Ok() && numberRow == SavedBoard::kRows + 2 && numberCol == SavedBoard::kCols + 2) {
            const int live = RestoreSaved(saved);
            if (rules) {
                rules->SetWinValue(live / 2);
                // A save taken in the quarter second before the test for a
                // move can hold a board with none.
                rules->CheckImposible();
            }
            return true;
        }
        if (auto* app = GetScene().services.application) app->Log("saved board not restored: " + saved.reason);
    }
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            Tile& t = *listTileScript(r, c);
            const std::int32_t k = gridIndex(r, c);
            t.GetGameObject().name = std::to_string(k);
            t.index = k;
            t.SetValue(r, c);
            t.Reset();
            // A board with no pictures at all is the logic tests' board; a
            // scene that gives some must give one for every kind, or a tile
            // would show another kind's animal.
            if (!listTileIcon.empty()) t.SetSprite(listTileIcon.at(static_cast<std::size_t>(k)));
            t.GetTransform().SetPosition(platform::Vector3(listPos(r, c), 0.0f));
        }
    }
    if (rules) rules->SetWinValue(((numberRow - 2) * (numberCol - 2)) / 2);
    return false;
}

int CuberCreater::RestoreSaved(const SavedBoard& saved) {
    int live = 0;
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            Tile& t = *listTileScript(r, c);
            const int k = saved.KindAt(r, c);
            if (k == SavedBoard::kEmpty) {
                // Only hidden and dead: the object keeps its old labels, as
                // an emptied cell does in play.
                t.GetGameObject().SetActive(false);
                t.SetDie();
                if (rules) rules->SetCellEmpty(r, c);
                continue;
            }
            t.GetGameObject().name = std::to_string(k);
            t.index = k;
            t.SetValue(r, c);
            t.Reset();
            t.SetSprite(listTileIcon[static_cast<std::size_t>(k)]);
            t.GetTransform().SetPosition(platform::Vector3(listPos(r, c), 0.0f));
            ++live;
        }
    }
    return live;
}

std::string CuberCreater::GetMapSave() const {
    std::string text;
    text.reserve(static_cast<std::size_t>((numberRow - 2) * (numberCol - 2) * 3));
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            const Tile& t = *listTileScript(r, c);
            if (t.isDie()) text += 'x';
            else text += std::to_string(t.index);
            text += '-';
        }
    }
    return text;
}

void CuberCreater::ResetLayer(int type) {
    if (type == 4 || type == 5 || type == 6) LayerTypeC();
    else LayerTypeR();
}

void CuberCreater::LayerTypeR() {
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) listTileScript(r, c)->SetLayer(r * (numberCol - 2) - c);
    }
}

void CuberCreater::LayerTypeC() {
    for (int c = 1; c <= numberCol - 2; ++c) {
        for (int r = 1; r <= numberRow - 2; ++r) listTileScript(r, c)->SetLayer((numberRow - 2) * (numberCol - 2 - c) + r);
    }
}

void CuberCreater::RotatePhone(bool isLangscape) {
    float scale = 1.0f;
    platform::Vector2 middle;
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            Tile& tile = *listTileScript(r, c);
            tile.ShowUpright(!isLangscape);
            scale = tile.UprightScale();
            middle = tile.CardMiddle();
        }
    }
    // A ring stands on a tile's position by the same point as the card, so
    // it turns about it and moves its own stand to the card's middle as the
    // card does.
    for (const TurnedAlong& t : turnedAlong) {
        const float s = isLangscape ? 1.0f : scale;
        t.transform->localEulerAngles = {0.0f, 0.0f, isLangscape ? 0.0f : 90.0f};
        t.transform->localScale = {t.restScale.x * s, t.restScale.y * s, t.restScale.z};
        if (!t.renderer) continue;
        platform::Sprite& ring = t.renderer->sprite;
        const platform::Vector2 size = ring.WorldSize();
        ring.pivot = t.restPivot;
        if (!isLangscape && size.x > 0.0f && size.y > 0.0f) ring.pivot += {middle.x / size.x, middle.y / size.y};
    }
}

void CuberCreater::TurnAlong(platform::GameObject& ring) {
    auto* renderer = ring.GetComponent<platform::SpriteRenderer>();
    turnedAlong.push_back({&ring.transform, renderer, ring.transform.localScale,
                           renderer ? renderer->sprite.pivot : platform::Vector2{}});
}

void CuberCreater::RandomMap(int currenrLevel) {
    platform::Random& random = GetRandom();
    const int plantedCount = PlantedPairCount(currenrLevel);
    const int kindCount = KindCount(currenrLevel);

    std::vector<int> pairList;
    const int pairCount = ((numberCol - 2) * (numberRow - 2)) / 2;
    pairList.reserve(static_cast<std::size_t>(pairCount) * 2);
    for (int i = 0; i < pairCount; ++i) pairList.push_back(i % kindCount);

    gridIndex = Grid<std::int32_t>(numberRow, numberCol, 0);
    Grid<bool> grid(numberRow, numberCol, false);

    std::vector<Vec2> listInsize;
    std::vector<Vec2> listOutsize;
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            if (r >= 2 && r <= numberRow - 3 && c >= 2 && c <= numberCol - 3) listInsize.emplace_back(r, c);
            else listOutsize.emplace_back(r, c);
        }
    }
    const int outCount = static_cast<int>(listOutsize.size());
    for (int i = 0; i < outCount; ++i) std::swap(listOutsize[i], listOutsize[random.Range(0, outCount)]);

    plantedPairs.clear();
    int edgePairCount = 0;
    for (int n = 0; n < plantedCount; ++n) {
        const float v = random.Value();
        const int j = random.Range(0, static_cast<int>(pairList.size()));
        const int k = pairList[j];
        pairList.erase(pairList.begin() + j);

        // Edge pairs can always be joined through the ring, so they are the
        // easiest; capping them keeps some of the planted help for the eye.
        if (edgePairCount > 12 || v <= 0.7f) {
            const int a = GetRandListInsize(grid, listInsize);
            const Vec2 cellA = listInsize[a];
            listInsize.erase(listInsize.begin() + a);
            gridIndex[cellA] = k;
            grid[cellA] = true;

            const Vec2 cellB = GetRandAroud(grid, cellA.R, cellA.C);
            gridIndex[cellB] = k;
            if (auto it = std::find(listInsize.begin(), listInsize.end(), cellB); it != listInsize.end()) {
                listInsize.erase(it);
            }
            grid[cellB] = true;
            // Only B can be taken here, and only when it lies on the edge.
            for (auto it = listOutsize.begin(); it != listOutsize.end(); ++it) {
                if (grid[*it]) {
                    listOutsize.erase(it);
                    break;
                }
            }
            plantedPairs.push_back({cellA, cellB, k, false, v});
        } else {
            const Vec2 positions = GetRandListOutsize(listOutsize);
            const Vec2 cellX = listOutsize[positions.R];
            const Vec2 cellY = listOutsize[positions.C];
            gridIndex[cellX] = k;
            gridIndex[cellY] = k;
            grid[cellX] = true;
            grid[cellY] = true;
            ++edgePairCount;
            listOutsize.erase(listOutsize.begin() + std::max(positions.R, positions.C));
            listOutsize.erase(listOutsize.begin() + std::min(positions.R, positions.C));
            plantedPairs.push_back({cellX, cellY, k, true, v});
        }
    }

    // One entry per tile still to place: every pair's first tile, then every
    // pair's second tile.
    const std::size_t remainingPairs = pairList.size();
    for (std::size_t i = 0; i < remainingPairs; ++i) pairList.push_back(pairList[i]);

    std::vector<Vec2> listTileRandom;
    listTileRandom.reserve(pairList.size());
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            if (!grid(r, c)) listTileRandom.emplace_back(r, c);
        }
    }

    for (const int k : pairList) {
        const Vec2 cell = GetRandRandomPos(k, grid, listTileRandom);
        grid[cell] = true;
        gridIndex[cell] = k;
    }
}

int CuberCreater::GetRandListInsize(const Grid<bool>& grid, const std::vector<Vec2>& listInsize) {
    const int count = static_cast<int>(listInsize.size());
    int j = GetRandom().Range(0, count);
    while (IsFullAround(grid, listInsize[j])) j = GetRandom().Range(0, count);
    return j;
}

Vec2 CuberCreater::GetRandAroud(const Grid<bool>& grid, int rPos, int cPos) {
    std::array<Vec2, 4> around;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 cell(rPos + DR[i], cPos + DC[i]);
        if (!grid[cell]) around[count++] = cell;
    }
    return around[GetRandom().Range(0, count)];
}

Vec2 CuberCreater::GetRandListOutsize(const std::vector<Vec2>& listOutsize) {
    const int count = static_cast<int>(listOutsize.size());
    for (;;) {
        const int i = GetRandom().Range(0, count);
        const Vec2 x = listOutsize[i];
        for (int j = 0; j < count; ++j) {
            if (j == i) continue;
            const Vec2 y = listOutsize[j];
            const bool sameOuterRow = y.R == x.R && (x.R == kTopRow || x.R == kBottomRow);
            const bool sameOuterCol = y.C == x.C && (x.C == kLeftCol || x.C == kRightCol);
            if (sameOuterRow || sameOuterCol) return Vec2(i, j);
        }
    }
}

Vec2 CuberCreater::GetRandRandomPos(int indexTile, const Grid<bool>& grid, std::vector<Vec2>& listTileRandom) {
    const int count = static_cast<int>(listTileRandom.size());
    // Ten tries to keep a scattered tile away from its own kind; the eleventh
    // draw is taken as it comes, so a crowded board still fills up.
    for (int draw = 1;; ++draw) {
        const int j = GetRandom().Range(0, count);
        const Vec2 cell = listTileRandom[j];
        if (draw == 11 || count == 1 || !IsNearAroundAndEdge(grid, cell, indexTile)) {
            listTileRandom.erase(listTileRandom.begin() + j);
            return cell;
        }
    }
}

bool CuberCreater::IsNearAroundAndEdge(const Grid<bool>& grid, const Vec2& pos, int indexTile) const {
    const auto holds = [&](int r, int c) { return grid(r, c) && gridIndex(r, c) == indexTile; };
    for (int i = 0; i < 4; ++i) {
        const int r = pos.R + DR[i];
        const int c = pos.C + DC[i];
        if (r >= 1 && r <= numberRow - 2 && c >= 1 && c <= numberCol - 2 && holds(r, c)) return true;
    }
    if (pos.R == kTopRow || pos.R == kBottomRow) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            if (holds(pos.R, c)) return true;
        }
    }
    if (pos.C == kLeftCol || pos.C == kRightCol) {
        for (int r = 1; r <= numberRow - 2; ++r) {
            if (holds(r, pos.C)) return true;
        }
    }
    return false;
}

bool CuberCreater::IsFullAround(const Grid<bool>& grid, const Vec2& pos) const {
    for (int i = 0; i < 4; ++i) {
        if (!grid(pos.R + DR[i], pos.C + DC[i])) return false;
    }
    return true;
}

}  // namespace pawpath
