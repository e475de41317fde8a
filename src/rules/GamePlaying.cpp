#include "rules/GamePlaying.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "effects/BoomControl.h"
#include "effects/UIShaker.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/render/SpriteRenderer.h"
#include "rules/FaceCrt.h"
#include "rules/LineControl.h"
#include "rules/PlayFlow.h"
#include "rules/TypeAction.h"
#include "services/PlaySound.h"

namespace pawpath {

namespace {

// How long a removed pair stays on screen with its path before it goes.
constexpr double kRemovalSeconds = 0.25;
// A refused pair's tiles shake their "no": two quick swings, over in about
// the time of the refusal sound.
constexpr float kRefusalSwingSeconds = 0.16f;
constexpr float kRefusalDegrees = 9.0f;
constexpr int kRefusalSwings = 2;

}  // namespace

void GamePlaying::PreLoad() {
    row = cuberCreater->numberRow;
    col = cuberCreater->numberCol;
    centerRow = (row - 2) / 2;
    centerCol = (col - 2) / 2;
    winValue = (row - 2) * (col - 2) / 2;
    map = Grid<bool>(row, col, false);
    SHIT = Grid<bool>(row, col, false);
    SHIT_ROOT_POS = Grid<Vec2>(row, col);
    if (cuberCreater->listTileScript.Contains(1, 1)) {
        if (const Tile* t = cuberCreater->listTileScript(1, 1); t && t->render) {
            fixCenterTile = t->render->GetTransform().localPosition.XY();
        }
    }
    shuffleList.reserve(static_cast<std::size_t>((row - 2) * (col - 2)));
    liveKinds = Grid<std::int32_t>(row, col, -1);
    undoHistory.Prepare(row, col);
}

void GamePlaying::Reset() {
    number = 0;
    isGameOver = false;
    isPause = false;
    // The ring is never set: it is the free space around the board.
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c) map(r, c) = true;
    }
    SHIT_ROOT_POS.Fill(Vec2(0, 0));
    pos1.reset();
    pos2.reset();
    ResetFind();
    // The removals of the last board are the only routines this object
    // hosts: none of them may hide or count tiles of the new one.
    StopAllCoroutines();
    removalsUnderWay = 0;
    undoHistory.Clear();
    if (lineCtr) lineCtr->Hide();
}

void GamePlaying::SetTypePlay(int currentLevel) {
    checkType = currentLevel % 7;
    if (checkType == 0) checkType = 7;
}

bool GamePlaying::TakesTaps() const { return flow && flow->IsIngame() && flow->IsAllowButton(); }

Tile* GamePlaying::TileAt(const Vec2& v) const { return cuberCreater->listTileScript[v]; }

platform::Vector2 GamePlaying::ScreenPos(const Vec2& v) const { return cuberCreater->listPos[v] + fixCenterTile; }

void GamePlaying::SetMapValue(int nRow, int nCol) {
    if (isGameOver || isPause) return;
    Clicked(nRow, nCol);
}

void GamePlaying::Clicked(int nRow, int nCol) {
    const Vec2 tapped(nRow, nCol);
    if (pos1 && *pos1 == tapped) DeSelect();
    else if (!pos1) Select(tapped);
    else Check(tapped);
}

void GamePlaying::Select(Vec2 newVec2) {
    pos1 = newVec2;
    pos2.reset();
    TileAt(newVec2)->SetSelecting();
    if (faceCrt) faceCrt->ShowSelect1(ScreenPos(newVec2));
}

void GamePlaying::DeSelect() {
    TileAt(*pos1)->SetFree();
    if (faceCrt) faceCrt->HideSelect();
    pos1.reset();
    pos2.reset();
}

void GamePlaying::Check(Vec2 newVec2) {
    pos2 = newVec2;
    if (typeAction) typeAction->CallAction(checkType, *pos2);
    pos1.reset();
    pos2.reset();
}

bool GamePlaying::CheckSame() const { return TileAt(*pos1)->index == TileAt(*pos2)->index; }

bool GamePlaying::ResolvePair() {
    // The path comes first: the line is drawn from this very search.
    if (CheckpairOnly(*pos1, *pos2) && CheckSame()) {
        undoHistory.Record(UndoHistory::StepKind::Pair, *this);
        Statistics::CountPair();
        StartCoroutine(CollectTile());
        return true;
    }
    CheckFail();
    return false;
}

platform::Routine GamePlaying::CollectTile() {
    map[*pos1] = false;
    map[*pos2] = false;
    if (faceCrt) faceCrt->ShowSelect2(ScreenPos(*pos2));
    drawALine();
    // Kept before the movement moves other tiles into these cells.
    Tile* const first = TileAt(*pos1);
    Tile* const second = TileAt(*pos2);
    platform::GameObject* const g1 = &first->GetGameObject();
    platform::GameObject* const g2 = &second->GetGameObject();
    first->SetDie();
    second->SetDie();
    ResetFind();
    PlaySound(TypeAudio::SoundTrue);
    ++removalsUnderWay;
    co_await platform::WaitForSeconds{kRemovalSeconds};
    --removalsUnderWay;
    g1->SetActive(false);
    g2->SetActive(false);
    if (BoomControl* boom = BoomControl::Main(); boom && first->render && second->render) {
        boom->ShowBoom(*first->render, *second->render);
    }
    // Also takes away the marker of a tile picked during the wait; that tile
    // stays selected.
    if (faceCrt) faceCrt->HideSelect();
    // A level that ended during the wait (its time ran out) only loses the
    // two tiles from view: the pair must not count toward a win any more.
    if (isGameOver) co_return;
    CheckGameWin();
}

void GamePlaying::CheckFail() {
    PlaySound(TypeAudio::SoundFalse);
    // Seen as well as heard, so a player with the sound off knows too.
    ShakeTile(*pos1);
    ShakeTile(*pos2);
    TileAt(*pos1)->SetFree();
    if (faceCrt) faceCrt->HideSelect();
}

void GamePlaying::ShakeTile(const Vec2& v) const {
    if (auto* shaker = TileAt(v)->GetGameObject().GetComponent<UIShaker>()) {
        shaker->ShakeOnce(kRefusalSwingSeconds, kRefusalDegrees, kRefusalSwings);
    }
}

void GamePlaying::CheckGameWin() {
    ++number;
    if (number < winValue) {
        CheckImposible();
        return;
    }
    isGameOver = true;
    // A won level stays won: nothing is left to take back.
    undoHistory.Clear();
    if (flow) flow->GameWin();
}

void GamePlaying::drawALine() {
    const Vec2 first = *pos1;
    const Vec2 second = *pos2;
    const Vec2 middle = POS_SAVE_MIDDLE;
    // The turn before the meeting cell lies across the last leg: for a
    // straight or one-turn path it falls on the first tile or on the meeting cell.
    const Vec2 corner = second.C == middle.C ? Vec2(middle.R, first.C) : Vec2(first.R, middle.C);
    SetLine(platform::Vector3(ScreenPos(first), 0.0f), platform::Vector3(ScreenPos(corner), 0.0f),
            platform::Vector3(ScreenPos(middle), 0.0f), platform::Vector3(ScreenPos(second), 0.0f));
}

void GamePlaying::SetLine(platform::Vector3 p1, platform::Vector3 p2, platform::Vector3 p3, platform::Vector3 p4) {
    const auto keep = [this](platform::Vector3 p) {
        return platform::Vector3(std::clamp(p.x, rectView.x, rectView.y), std::clamp(p.y, rectView.w, rectView.z), -1.0f);
    };
    if (lineCtr) lineCtr->SetLine(keep(p1), keep(p2), keep(p3), keep(p4));
}

bool GamePlaying::CheckIsAvailable() {
    tcount = 0;
    HINT_POS0.reset();
    HINT_POS1.reset();
    // The kinds of the live cells side by side: the scan below compares
    // every later cell with each live tile, and reading the tile objects
    // themselves would cost a pointer chase per comparison.
    const Grid<Tile*>& tiles = cuberCreater->listTileScript;
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c) liveKinds(r, c) = map(r, c) ? tiles(r, c)->index : -1;
    }
    for (int i = 1; i <= row - 2; ++i) {
        for (int j = 1; j <= col - 2; ++j) {
            const std::int32_t kind = liveKinds(i, j);
            if (!map(i, j)) continue;
            ++tcount;
            const Vec2 a(i, j);
            // Marking from A is only worth it once a tile of its kind turns up.
            bool marked = false;
            // Only cells after A in scan order: a cell before it was itself an
            // A earlier in this scan and tested its pair with this one then,
            // and the path search joins a pair from either end alike, so a
            // second test could only repeat a refusal.
            for (int k = i; k <= row - 2; ++k) {
                for (int l = k == i ? j + 1 : 1; l <= col - 2; ++l) {
                    if (liveKinds(k, l) != kind || !map(k, l)) continue;
                    if (!marked) {
                        ResetShit();
                        SetShit(a, true);
                        marked = true;
                    }
                    const Vec2 b(k, l);
                    if (CheckShit_Fast(b, false)) {
                        HINT_POS0 = a;
                        HINT_POS1 = b;
                        return true;
                    }
                }
            }
        }
    }
    return tcount == 0;
}

void GamePlaying::CheckImposible() {
    if (CheckIsAvailable()) return;
    // However many shuffles it takes, the player saw one reshuffle.
    undoHistory.Record(UndoHistory::StepKind::Reshuffle, *this);
    do ShuffleLiveTiles();
    while (!CheckIsAvailable());
}

void GamePlaying::ResetMap() {
    undoHistory.Record(UndoHistory::StepKind::Reshuffle, *this);
    ShuffleLiveTiles();
    CheckImposible();
}

void GamePlaying::ShuffleLiveTiles() {
    ++reshuffleCount;
    ResetFind();
    shuffleList.clear();
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c) {
            if (Tile* t = cuberCreater->listTileScript(r, c); t && !t->isDie()) shuffleList.push_back(t);
        }
    }
    platform::Random& random = GetRandom();
    const int n = static_cast<int>(shuffleList.size());
    for (int idx = 0; idx < n; ++idx) {
        // Drawn from the whole list every time, not only from idx on.
        const int r = random.Range(0, n);
        Tile& here = *shuffleList[static_cast<std::size_t>(idx)];
        if (r != idx) {
            Tile& there = *shuffleList[static_cast<std::size_t>(r)];
            std::swap(here.index, there.index);
            if (here.render && there.render) std::swap(here.render->sprite, there.render->sprite);
        }
        here.SetFree();
    }
}

bool GamePlaying::HasLiveTile() const {
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c) {
            if (map(r, c)) return true;
        }
    }
    return false;
}

bool GamePlaying::Find() {
    if (isGameOver || isPause || !HasLiveTile()) return false;
    CheckImposible();
    if (!HINT_POS0 || !HINT_POS1) return false;
    if (found0 == HINT_POS0 && found1 == HINT_POS1) return false;
    PlaySound(TypeAudio::SoundFind);
    FindTile();
    return true;
}

void GamePlaying::FindTile() {
    CheckImposible();
    // An empty board passes the test with no pair to show: the selection
    // and the markers stay as they are.
    if (!HINT_POS0 || !HINT_POS1) return;
    if (pos1) {
        TileAt(*pos1)->SetFree();
        if (faceCrt) faceCrt->HideSelect();
        pos1.reset();
    }
    found0 = HINT_POS0;
    found1 = HINT_POS1;
    if (faceCrt) faceCrt->ShowFind(ScreenPos(*found0), ScreenPos(*found1));
}

void GamePlaying::ResetFind() {
    if (!found0) return;
    found0.reset();
    found1.reset();
    if (faceCrt) faceCrt->HideFind();
}

bool GamePlaying::IsAllTileStop() const {
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c) {
            if (map(r, c) && cuberCreater->listTileScript(r, c)->isMoving) return false;
        }
    }
    return true;
}

void GamePlaying::ReNew() {
    if (isGameOver) return;
    PlaySound(TypeAudio::SoundRenew);
    ResetMap();
    pos1.reset();
    pos2.reset();
}

bool GamePlaying::CanUndo() const {
    return !undoHistory.IsEmpty() && !isGameOver && !isPause && removalsUnderWay == 0 && IsAllTileStop();
}

bool GamePlaying::Undo() {
    if (!CanUndo()) return false;
    if (pos1) TileAt(*pos1)->SetFree();
    pos1.reset();
    pos2.reset();
    if (faceCrt) faceCrt->HideSelect();
    ResetFind();
    const bool reshuffle = undoHistory.LatestKind() == UndoHistory::StepKind::Reshuffle;
    undoHistory.RestoreLatest(*this);
    // The board under a reshuffle that followed a pair had no move: the
    // player is handed the board from before that pair instead.
    if (reshuffle && !undoHistory.IsEmpty() && undoHistory.LatestKind() == UndoHistory::StepKind::Pair) {
        undoHistory.RestoreLatest(*this);
    }
    return true;
}

void GamePlaying::ResetShit() { SHIT.Fill(false); }

void GamePlaying::SetShit(const Vec2& v, bool isneedtotrack) {
    POS1_SAVE = v;
    SHIT[v] = true;
    // Vertical runs before horizontal ones: a cell reachable both ways keeps
    // the turning cell of the vertical-first route.
    for (const int d : D) {
        for (int j = 1; j <= row; ++j) {
            const Vec2 cell(v.R + j * d, v.C);
            if (cell.R < 0 || cell.R >= row || map[cell]) break;
            SHIT[cell] = true;
            if (isneedtotrack) SHIT_ROOT_POS[cell].R = -1;
            SetShitHorizontal(cell, isneedtotrack);
        }
    }
    for (const int d : D) {
        for (int j = 1; j <= col; ++j) {
            const Vec2 cell(v.R, v.C + j * d);
            if (cell.C < 0 || cell.C >= col || map[cell]) break;
            SHIT[cell] = true;
            if (isneedtotrack) SHIT_ROOT_POS[cell].R = -1;
            SetShitVerticle(cell, isneedtotrack);
        }
    }
}

void GamePlaying::SetShitHorizontal(const Vec2& v, bool isneedtotrack) {
    for (const int d : D) {
        for (int j = 1; j <= col; ++j) {
            const Vec2 cell(v.R, v.C + j * d);
            if (cell.C < 0 || cell.C >= col || map[cell]) break;
            // Marked cells are passed over: the run continues beyond them.
            if (SHIT[cell]) continue;
            SHIT[cell] = true;
            if (isneedtotrack) SHIT_ROOT_POS[cell] = v;
        }
    }
}

void GamePlaying::SetShitVerticle(const Vec2& v, bool isneedtotrack) {
    for (const int d : D) {
        for (int j = 1; j <= row; ++j) {
            const Vec2 cell(v.R + j * d, v.C);
            if (cell.R < 0 || cell.R >= row || map[cell]) break;
            if (SHIT[cell]) continue;
            SHIT[cell] = true;
            if (isneedtotrack) SHIT_ROOT_POS[cell] = v;
        }
    }
}

bool GamePlaying::CheckShit_Fast(const Vec2& v, bool is_find_best_way) {
    CheckShit_Fast_temp.reset();
    for (int i = 0; i < 4; ++i) {
        for (int j = 1; j <= 24; ++j) {
            const Vec2 cell(v.R + j * DY[i], v.C + j * DX[i]);
            if (!SHIT.Contains(cell.R, cell.C)) break;
            // The only occupied marked cell is the start tile: a meeting, not a wall.
            if (map[cell] && !SHIT[cell]) break;
            if (!SHIT[cell]) continue;
            if (!is_find_best_way || SHIT_ROOT_POS[cell].R == -1) {
                POS_SAVE_MIDDLE = cell;
                return true;
            }
            if (!CheckShit_Fast_temp) CheckShit_Fast_temp = cell;
        }
    }
    if (!CheckShit_Fast_temp) return false;
    POS_SAVE_MIDDLE = *CheckShit_Fast_temp;
    return true;
}

bool GamePlaying::CheckShit_Slow(const Vec2& v) {
    if (pos1 && pos1->R == v.R) {
        return CheckShit_Slow_Child(v, 0, 1) || CheckShit_Slow_Child(v, 0, -1) || CheckShit_Slow_Child(v, 1, 0) ||
               CheckShit_Slow_Child(v, -1, 0);
    }
    if (pos1 && pos1->C == v.C) {
        return CheckShit_Slow_Child(v, 1, 0) || CheckShit_Slow_Child(v, -1, 0) || CheckShit_Slow_Child(v, 0, 1) ||
               CheckShit_Slow_Child(v, 0, -1);
    }
    return CheckShit_Fast(v, true);
}

bool GamePlaying::CheckShit_Slow_Child(const Vec2& v, int dx, int dy) {
    for (int k = 1; k <= 19; ++k) {
        const Vec2 cell(v.R + k * dx, v.C + k * dy);
        if (!map.Contains(cell.R, cell.C)) return false;
        if (pos1 && cell == *pos1) {
            POS_SAVE_MIDDLE = *pos1;
            return true;
        }
        if (map[cell]) return false;
        if (SHIT[cell]) {
            POS_SAVE_MIDDLE = cell;
            return true;
        }
    }
    return false;
}

std::optional<LPath> GamePlaying::CheckShit(const Vec2& v, bool is_slow) {
    const bool met = is_slow ? CheckShit_Slow(v) : CheckShit_Fast(v, false);
    if (!met) return std::nullopt;
    const Vec2 p = POS1_SAVE;
    const Vec2 m = POS_SAVE_MIDDLE;
    if ((p.R == m.R && m.R == v.R) || (p.C == m.C && m.C == v.C)) return LPath(p, v);
    if (m.R == p.R || m.C == p.C) return LPath(p, m, v);
    return LPath(p, SHIT_ROOT_POS[m], m, v);
}

std::optional<LPath> GamePlaying::CheckpairOnly(const Vec2& v0, const Vec2& v1) {
    ResetShit();
    SetShit(v0, true);
    return CheckShit(v1, true);
}

std::int32_t GamePlaying::GetDistance(const Vec2& disVec1, const Vec2& disVec2) const {
    if (disVec1.R == disVec2.R) return std::abs(disVec1.C - disVec2.C);
    return std::abs(disVec1.R - disVec2.R);
}

}  // namespace pawpath
