// The frame pacer keeps a steady schedule by sleeping to deadlines, without
// bursts of catch-up frames after a stall. Driven by a clock the test owns.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FramePacer.h"

namespace pawpath::platform {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

struct FakeTime {
    Clock::time_point now{};
    std::vector<Clock::time_point> sleeps;

    FramePacer MakePacer() {
        return FramePacer([this] { return now; },
                          [this](Clock::time_point until) {
                              sleeps.push_back(until);
                              if (until > now) now = until;
                          });
    }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST(FramePacerTest, SleepsToEvenlySpacedDeadlinesWhateverTheWorkTakes) {
    FakeTime t;
    FramePacer pacer = t.MakePacer();
    pacer.SetTargetFrameRate(50);  // 20 ms frames
    const Clock::time_point start = t.now;
    for (int work : {3, 11, 0, 17, 5}) {
        t.now += milliseconds(work);
        pacer.WaitForNextFrame();
    }
    ASSERT_EQ(t.sleeps.size(), 5u);
    for (std::size_t i = 0; i < t.sleeps.size(); ++i) {
        // The first deadline is one frame after the first wait; each next one a frame later.
        EXPECT_NEAR(Ms(t.sleeps[i] - start), 3.0 + 20.0 * static_cast<double>(i + 1), 0.01);
    }
}

TEST(FramePacerTest, ALongStallMovesTheScheduleInsteadOfRacing) {
    FakeTime t;
    FramePacer pacer = t.MakePacer();
    pacer.SetTargetFrameRate(50);
    pacer.WaitForNextFrame();                // schedule starts, sleeps to 20 ms
    t.now += milliseconds(200);              // a frame that took ten frames' time
    pacer.WaitForNextFrame();
    t.now += milliseconds(1);
    pacer.WaitForNextFrame();
    ASSERT_EQ(t.sleeps.size(), 3u);
    // After the stall the pacer waits a whole frame again, not zero.
    EXPECT_NEAR(Ms(t.sleeps[1] - (t.sleeps[0] + milliseconds(200))), 20.0, 0.01);
    EXPECT_NEAR(Ms(t.sleeps[2] - t.sleeps[1]), 20.0, 0.01);
}

TEST(FramePacerTest, AFrameLateByLessThanAFrameIsMadeUpWithoutSleeping) {
    FakeTime t;
    FramePacer pacer = t.MakePacer();
    pacer.SetTargetFrameRate(50);
    pacer.WaitForNextFrame();     // deadline 20
    t.now += milliseconds(30);    // now 50: past the next deadline (40), not by a frame
    pacer.WaitForNextFrame();     // no sleep
    pacer.WaitForNextFrame();     // deadline 60
    ASSERT_EQ(t.sleeps.size(), 2u);
    EXPECT_NEAR(Ms(t.sleeps[1] - t.sleeps[0]), 40.0, 0.01);
}

TEST(FramePacerTest, AfterASleepTheNextFrameIsDueAFrameAfterTheWakingOneBegan) {
    FakeTime t;
    FramePacer pacer = t.MakePacer();
    pacer.SetTargetFrameRate(50);
    pacer.BeginFrame();
    pacer.WaitForNextFrame();      // deadline 20
    t.now += milliseconds(500);    // the loop slept, not through the pacer
    pacer.BeginFrame();            // woke at 520
    pacer.ScheduleFromBegin();
    t.now += milliseconds(14);     // a heavy frame's work
    pacer.WaitForNextFrame();
    ASSERT_EQ(t.sleeps.size(), 2u);
    EXPECT_NEAR(Ms(t.sleeps[1] - t.sleeps[0]), 520.0, 0.01);  // at 540, not 554
    // A waking frame longer than two frames starts the schedule afresh.
    t.now += milliseconds(300);
    pacer.BeginFrame();
    pacer.ScheduleFromBegin();
    t.now += milliseconds(50);
    pacer.WaitForNextFrame();
    ASSERT_EQ(t.sleeps.size(), 3u);
    EXPECT_NEAR(Ms(t.sleeps[2] - t.now), 0.0, 0.01);
    EXPECT_NEAR(Ms(t.now - t.sleeps[1]), 370.0, 0.01);
}

TEST(FramePacerTest, NoTargetMeansNoSleepAndBeginFrameMeasuresTheGap) {
    FakeTime t;
    FramePacer pacer = t.MakePacer();
    pacer.SetTargetFrameRate(0);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(), 0.0);
    t.now += milliseconds(25);
    pacer.WaitForNextFrame();
    EXPECT_TRUE(t.sleeps.empty());
    EXPECT_NEAR(pacer.BeginFrame(), 0.025, 1e-9);
}

}  // namespace
}  // namespace pawpath::platform
