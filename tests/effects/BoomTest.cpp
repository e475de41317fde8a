// The clear effect: the burst pool's reuse and bound, each burst's own
// picture, the pieces' flights on the screen's up axis, and the bursts of a
// removed pair in the real scene.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "effects/BoomControl.h"
#include "effects/BoomPrefab.h"
#include "effects/OrangeMest.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "rules/TypeAction.h"
#include "support/GameTestScene.h"

using namespace pawpath;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Each call makes a new texture, so its pointer is enough to tell one burst's picture from
// another's.
std::shared_ptr<platform::Texture> Plain(platform::Color colour) {
    return std::make_shared<platform::Texture>(platform::PixelImage(9, 9, colour));
}

// A camera over the origin (turned for portrait when asked) and a burst pool.
struct BurstScene {
    // The prefab comes by value, so a test can change its settings before the pool is made. With
    // nothing prefilled, CreatedCount counts just the bursts that the test itself caused.
    explicit BurstScene(float cameraTurn = 0.0f, BoomPrefab prefab = {}, int prefilled = 0) {
        scene.GetInput().SetScreenSize({1280, 720});
        GameObject& cam = scene.CreateObject("camera");
        cam.transform.localPosition = {0, 0, -10};
        cam.transform.localEulerAngles = {0, 0, cameraTurn};
        camera = &cam.AddComponent<platform::Camera>();
        pool = &prefab.MakePool(scene, prefilled);
        scene.Step(kFrame);  // a frame has passed: pieces move on their first step
    }
    // The object must carry an OrangeMest, as the pointer is dereferenced unchecked.
    OrangeMest& BurstOf(GameObject& boom) const { return *boom.GetComponent<OrangeMest>(); }
    Vector2 OnScreen(const platform::Transform& t) const {
        return camera->WorldToScreen(t.GetPosition(), {1280, 720});
    }
    void Run(double seconds) {
        // Steps while the time already run is below the request, so a part of a frame is rounded
        // up to a whole one.
        for (double t = 0.0; t < seconds; t += kFrame) scene.Step(kFrame);
    }

    platform::Scene scene;
    platform::Camera* camera = nullptr;
    BoomControl* pool = nullptr;
};

}  // namespace

TEST(BoomPool, ReusesBurstsAtRestAndMakesOnlyWhatIsMissing) {
    BurstScene s;
    const auto tex = Plain(platform::Color::White());
    // Empty pool: both bursts are new.
    s.pool->ShowBoom({0, 0, 0}, {1, 0, 0}, tex);
    EXPECT_EQ(s.pool->CreatedCount(), 2u);

    // One at rest: it serves the first position, a new one the second.
    GameObject& rest = s.pool->GetBoom();
    // The pool was empty, so GetBoom had to make a third burst. SetBoom hides it and puts it on
    // the list.
    s.pool->SetBoom(rest);
    ASSERT_EQ(s.pool->listBoom.size(), 1u);
    EXPECT_FALSE(rest.IsActiveSelf());
    s.pool->ShowBoom({2, 0, 0}, {3, 0, 0}, tex);
    // Three made before, one of them reused here, and one new for the second position: four.
    EXPECT_EQ(s.pool->CreatedCount(), 4u);
    EXPECT_TRUE(rest.IsActiveSelf());
    EXPECT_NEAR(rest.transform.GetPosition().x, 2.0f, 1e-5f);
    EXPECT_TRUE(s.pool->listBoom.empty());
}

TEST(BoomPool, FinishedBurstsGoBackAndTheCountStaysBoundedOverAThousandPairs) {
    BurstScene s;
    const auto tex = Plain(platform::Color::White());
    // The tests count 1.2 times the duration as a burst's whole life and add two frames of slack
    // when they wait for it.
    const float life = 1.2f * BoomPrefab{}.duration;
    s.pool->ShowBoom({0, 0, 0}, {1, 0, 0}, tex);
    s.Run(life + 2 * kFrame);
    EXPECT_EQ(s.pool->listBoom.size(), 2u) << "both bursts back at rest once their pieces are gone";
    // A burst at rest must not leave a routine running, or routines would pile up with each reuse.
    EXPECT_EQ(s.scene.GetRoutines().RunningCount(), 0u);

    // A pair every quarter second, the quickest a player removes them.
    std::size_t objectsAfterFirst = 0;
    for (int pair = 0; pair < 1000; ++pair) {
        s.pool->ShowBoom({0, 0, 0}, {1, 0, 0}, tex);
        s.Run(0.25);
        // Pair 20 is more than five seconds in. By then the first bursts have long been back, so
        // the pool has its steady size and the remaining pairs must not add an object.
        if (pair == 20) objectsAfterFirst = s.scene.GetObjects().size();
    }
    EXPECT_EQ(s.scene.GetObjects().size(), objectsAfterFirst);
    // Two bursts come every quarter second, so 8 allows for four pairs in the air at once.
    EXPECT_LE(s.pool->CreatedCount(), 8u);
    s.Run(life + 2 * kFrame);
    // With the last pair finished, the list must hold every burst ever made: none lost, none
    // listed twice.
    EXPECT_EQ(s.pool->listBoom.size(), s.pool->CreatedCount());
    EXPECT_EQ(s.scene.GetRoutines().RunningCount(), 0u);
}

TEST(BoomPool, EachBurstShowsItsOwnPicture) {
    BurstScene s;
    const auto red = Plain(platform::Color::FromBytes(255, 0, 0));
    const auto blue = Plain(platform::Color::FromBytes(0, 0, 255));
    s.pool->ShowBoom({-2, 0, 0}, {-1, 0, 0}, red);
    s.pool->ShowBoom({1, 0, 0}, {2, 0, 0}, blue);
    s.scene.Step(kFrame);

    platform::DrawList list;
    list.Build(s.scene);
    std::map<const platform::Texture*, int> pieces;
    for (const platform::MeshItem& m : list.Meshes()) ++pieces[m.texture];
    // Two bursts of nine pieces each share one picture, which makes 18 meshes for a texture.
    EXPECT_EQ(pieces[red.get()], 18);
    EXPECT_EQ(pieces[blue.get()], 18);
    // A third entry would mean that some piece was drawn with a texture other than these two.
    EXPECT_EQ(pieces.size(), 2u);
}

TEST(BoomPool, PictureOfASpriteIsCutOnceFromItsSheet) {
    BurstScene s;
    // The two marked pixels lie in opposite corners of the right half. Cut out from x = 2, sheet
    // pixel (2, 0) becomes (0, 0) and (3, 1) becomes (1, 1), so a wrong offset or a flipped row
    // finds black instead.
    platform::PixelImage sheet(4, 2, platform::Color::Black());
    sheet.SetPixel(2, 0, platform::Color::FromBytes(10, 20, 30));
    sheet.SetPixel(3, 1, platform::Color::FromBytes(40, 50, 60));
    const auto texture = std::make_shared<platform::Texture>(std::move(sheet));
    const platform::Sprite right(texture, {2, 0, 2, 2});
    const auto picture = s.pool->PictureOf(right);
    ASSERT_EQ(picture->Width(), 2);
    EXPECT_EQ(picture->GetImage().GetPixel(0, 0), platform::Color::FromBytes(10, 20, 30));
    EXPECT_EQ(picture->GetImage().GetPixel(1, 1), platform::Color::FromBytes(40, 50, 60));
    // The same sprite must give the same texture object, not an equal copy. The other half of the
    // same sheet must give another one, so the texture alone cannot be the key.
    EXPECT_EQ(s.pool->PictureOf(right), picture);
    EXPECT_NE(s.pool->PictureOf(platform::Sprite(texture, {0, 0, 2, 2})), picture);
}

TEST(BoomFlight, PiecesDrawTheirValuesInOrderFromTheSceneRandomSource) {
    BurstScene s;
    s.scene.random.Seed(99);
    GameObject& boom = s.pool->GetBoom();
    OrangeMest& burst = s.BurstOf(boom);
    burst.Boom({0, 0, 0}, Plain(platform::Color::White()));

    // A second generator with the same seed repeats the sequence, which pins down the order of the
    // draws: for each piece depth, sideways speed, jump height, jump time.
    platform::Random replay(99);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        const float z = replay.Range(-0.02f, 0.02f);
        const float speedX = replay.Range(-burst.speedRange, burst.speedRange);
        // These two values are drawn and dropped to keep the replay in step. Without them the next
        // piece would be compared with the wrong numbers.
        replay.Range(burst.JumpHeightMin, burst.jumpHeightMax);
        replay.Range(burst.JumpTimeMin, burst.JumpTimeMax);
        const platform::Transform& piece = *burst.listTrans[static_cast<std::size_t>(k)];
        EXPECT_FLOAT_EQ(piece.localPosition.z, z);
        // The first step ran at once with this frame's time.
        const float home = -burst.unit + static_cast<float>(k % 3) * burst.unit;
        // Column k % 3 puts the home at -unit, 0 or +unit; k = 5 is column 2, so +unit. One frame
        // has moved the piece from there by speedX / 60.
        EXPECT_NEAR(piece.GetPosition().x - home, speedX * static_cast<float>(kFrame), 1e-5f);
    }
}

TEST(BoomFlight, AJumpRisesUpTheScreenInBothOrientationsAndFallsBackAfterTwiceItsTopTime) {
    BoomPrefab prefab;
    // No sideways speed, and equal lower and upper limits for height and time, take the chance out
    // of the flight so that its top can be computed.
    prefab.speedRange = 0.0f;
    prefab.JumpHeightMin = prefab.jumpHeightMax = 0.5f;
    prefab.JumpTimeMin = prefab.JumpTimeMax = 0.2f;
    prefab.duration = 0.6f;  // more than twice the time to the top
    // With the camera turned by 90 degrees the screen's up lies along the world's x axis, so a
    // jump written for world y would go sideways on the screen.
    for (const float turn : {0.0f, 90.0f}) {
        SCOPED_TRACE(turn);
        BurstScene s(turn, prefab);
        GameObject& boom = s.pool->GetBoom();
        OrangeMest& burst = s.BurstOf(boom);
        burst.Boom({3, 2, 0}, Plain(platform::Color::White()));
        // Piece 4 is column 1 and row 1 of the 3 by 3 block. Its offset is zero, so its home is
        // the burst's own position.
        const platform::Transform& centre = *burst.listTrans[4];
        const Vector2 start = s.camera->WorldToScreen({3, 2, 0}, {1280, 720});  // the middle piece's home
        const float worldZ = centre.GetPosition().z;
        const float pixelsPerUnit = 720.0f / 10.0f;

        // Boom has already run the first frame, so one frame less brings the flight to 0.2 s.
        s.Run(0.2 - kFrame);  // the top of the jump
        const Vector2 top = s.OnScreen(centre);
        // Frame steps fall a little short of the curve's top.
        EXPECT_NEAR(start.y - top.y, 0.5f * pixelsPerUnit, 4.0f) << "risen its jump height towards the top";
        EXPECT_NEAR(top.x, start.x, 0.01f);
        EXPECT_FLOAT_EQ(centre.GetPosition().z, worldZ) << "nothing moves along the view axis";
        EXPECT_GT(centre.localScale.x, 0.0f);

        // This takes the flight to about 0.65 s, past its duration of 0.6 s. The piece was level
        // with its start at 0.4 s, twice the time to the top, and fell on below it before it
        // shrank to nothing.
        s.Run(0.45);
        EXPECT_GT(s.OnScreen(centre).y, start.y) << "below its start once the flight is over";
        EXPECT_FLOAT_EQ(centre.localScale.x, 0.0f);
        EXPECT_FLOAT_EQ(centre.localScale.y, 0.0f);
    }
}

TEST(BoomFlight, NoDurationMeansNoFlight) {
    BoomPrefab prefab;
    prefab.duration = 0.0f;
    BurstScene s(0.0f, prefab);
    GameObject& boom = s.pool->GetBoom();
    OrangeMest& burst = s.BurstOf(boom);
    burst.Boom({1, 1, 0}, Plain(platform::Color::White()));
    s.Run(0.1);
    for (int k = 0; k < 9; ++k) {
        const platform::Transform& piece = *burst.listTrans[static_cast<std::size_t>(k)];
        // Without a flight the pieces keep full size and their places in the block. Piece 7 is
        // column 1 and row 7 / 3 = 2, so it sits at (0, +unit).
        EXPECT_FLOAT_EQ(piece.localScale.x, 1.0f) << k;
        EXPECT_NEAR(piece.localPosition.x, -burst.unit + static_cast<float>(k % 3) * burst.unit, 1e-6f) << k;
        EXPECT_NEAR(piece.localPosition.y, -burst.unit + static_cast<float>(k / 3) * burst.unit, 1e-6f) << k;
    }
}

TEST(BoomInScene, BothTilesOfARemovedPairBurstOverTheirPictures) {
    GameTestScene s(3);
    s.StartLevel(1);
    s.LoadBoard(WithCells(FullBoard(), {{{2, 2}, 'a'}, {{2, 3}, 'a'}, {{5, 5}, 'b'}, {{5, 6}, 'b'}}));
    BoomControl* pool = BoomControl::Main();
    ASSERT_NE(pool, nullptr);
    // The scene's pool may hold bursts already, so the later counts are taken relative to this
    // one.
    const std::size_t resting = pool->listBoom.size();
    const Vector3 first = s.TileAt({2, 2}).render->GetTransform().GetPosition();
    const Vector3 second = s.TileAt({2, 3}).render->GetTransform().GetPosition();

    s.TapPair({2, 2}, {2, 3});
    EXPECT_EQ(pool->listBoom.size(), resting) << "no burst while the pair is still shown with its path";
    s.h.StepSeconds(0.25);
    // Asserted, because the later checks need exactly these two bursts. The count is unsigned, so
    // fewer than two at rest beforehand would wrap and fail here too.
    ASSERT_EQ(pool->listBoom.size(), resting - 2);

    // The two bursts just taken stand over the two pictures and show kind a.
    const auto picture = pool->PictureOf(s.Board().listTileIcon[0]);
    std::vector<const OrangeMest*> shown;
    for (const auto& object : s.h.scene.GetObjects()) {
        const auto* burst = object->GetComponent<OrangeMest>();
        // Bursts at rest are inactive in the same scene, so the active ones are those on show.
        if (burst && object->IsActiveInHierarchy()) shown.push_back(burst);
    }
    ASSERT_EQ(shown.size(), 2u);
    for (const OrangeMest* burst : shown) {
        const Vector3 at = burst->GetTransform().GetPosition();
        // The bursts are found in the scene's object order, which need not be the order of the
        // pair, so each is measured against the nearer picture.
        const float toFirst = Vector3::Distance(at, first), toSecond = Vector3::Distance(at, second);
        EXPECT_LT(std::min(toFirst, toSecond), 0.3f);
        EXPECT_EQ(burst->listRender[0]->material->mainTexture, picture);
    }
    s.h.StepSeconds(1.0);
    EXPECT_EQ(pool->listBoom.size(), resting);
}

TEST(BoomInScene, AThousandRemovalsOverFourteenLevelsLeaveThePoolAsLargeAsAfterTheFirst) {
    GameTestScene s(11);
    BoomControl* pool = BoomControl::Main();
    ASSERT_NE(pool, nullptr);
    TypeAction& rules = s.Rules();
    int removals = 0;
    std::size_t objectsAfterFirstLevel = 0;
    std::size_t burstsAfterFirstLevel = 0;
    for (int level = 1; level <= 14; ++level) {
        s.StartLevel(level);
        while (!rules.isGameOver) {
            s.StepUntilStill();
            // The hint is asked for after the board has come to rest and names the pair that the
            // next two lines remove. A level left without a pair fails here instead of looping for
            // ever.
            ASSERT_TRUE(rules.CheckIsAvailable() && rules.HINT_POS0) << "level " << level;
            rules.SetMapValue(rules.HINT_POS0->R, rules.HINT_POS0->C);
            rules.SetMapValue(rules.HINT_POS1->R, rules.HINT_POS1->C);
            s.h.StepSeconds(0.25);
            ++removals;
        }
        if (level == 1) {
            // The first level sets the measure: by its end the pool has met the same pace of
            // removals that the other thirteen levels repeat.
            objectsAfterFirstLevel = s.h.scene.GetObjects().size();
            burstsAfterFirstLevel = pool->CreatedCount();
        }
    }
    // 72 pairs are 144 tiles to a level, so this also proves that each level was cleared
    // completely.
    EXPECT_EQ(removals, 14 * 72);
    EXPECT_EQ(s.h.scene.GetObjects().size(), objectsAfterFirstLevel);
    EXPECT_EQ(pool->CreatedCount(), burstsAfterFirstLevel);
    s.h.StepSeconds(1.0);
    EXPECT_EQ(pool->listBoom.size(), pool->CreatedCount()) << "every burst back at rest";
}
