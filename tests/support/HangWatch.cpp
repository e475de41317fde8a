/*
 * Ends a test program that runs past a limit of real time, after printing how far the game got.
 * The driver reports its progress through static calls into shared variables, and a thread started
 * by the constructor sleeps until the destructor wakes it or the limit passes. With no limit given
 * or found there is no thread, though the reports are still stored.
 */
#include "support/HangWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace pawpath {

namespace {

std::atomic<int> reachedLevel{0};
std::atomic<long> reachedFrame{-1};
// Separate from the watch's own lock, which Watch still holds when it calls Where; taking one
// mutex twice on a thread would not work.
std::mutex doingLock;
std::string doing;

double LimitFromEnvironment() {
    const char* text = std::getenv("PAWPATH_HANG_SECONDS");
    if (text == nullptr || *text == '\0') return 0.0;
    char* end = nullptr;
    // A number at the front is enough: "30" and "30s" both give 30, while "abc" and negative
    // values give 0, no limit.
    const double seconds = std::strtod(text, &end);
    return end != text && seconds > 0.0 ? seconds : 0.0;
}

}  // namespace

HangWatch::HangWatch(double limitSeconds) {
    if (limitSeconds <= 0.0) limitSeconds = LimitFromEnvironment();
    if (limitSeconds <= 0.0) return;
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        testName = std::string(test->test_suite_name()) + "." + test->name();
    }
    reachedLevel = 0;
    reachedFrame = -1;
    // The last test's report is wiped before the thread starts, so a hang here cannot be told with
    // its words.
    Doing("");
    watcher = std::thread([this, limitSeconds] { Watch(limitSeconds); });
}

HangWatch::~HangWatch() {
    if (!watcher.joinable()) return;
    {
        // Set under the lock, so the change cannot slip in between the watcher's test of the flag
        // and its sleep, which would lose the wake-up.
        const std::lock_guard<std::mutex> guard(lock);
        over = true;
    }
    wake.notify_all();
    watcher.join();
}

void HangWatch::Reached(int level, long frame) {
    reachedLevel = level;
    reachedFrame = frame;
}

void HangWatch::Doing(const std::string& what) {
    const std::lock_guard<std::mutex> guard(doingLock);
    doing = what;
}

// Frames are reported as they end, so the stuck one is the next: after Reached(3, 41) the text
// says level 3, in frame 42.
std::string HangWatch::Where() {
    const long frame = reachedFrame;
    std::string where = frame < 0 ? std::string("before its first frame")
                                  : "at level " + std::to_string(reachedLevel.load()) + ", in frame " +
                                        std::to_string(frame + 1) + " (frame " + std::to_string(frame) + " was the last to end)";
    const std::lock_guard<std::mutex> guard(doingLock);
    if (!doing.empty()) where += ", while: " + doing;
    return where;
}

void HangWatch::Watch(double limitSeconds) {
    std::unique_lock<std::mutex> guard(lock);
    const auto limit = std::chrono::duration<double>(limitSeconds);
    if (wake.wait_for(guard, limit, [this] { return over; })) return;
    // The test's own thread is stuck: nothing it would print gets out, and
    // no assertion can be made from here. Say where, and end as failed.
    const std::string line = "HANG: " + (testName.empty() ? std::string("the test") : testName) + " still running after " +
                             std::to_string(static_cast<int>(limitSeconds)) + " s, stopped " + Where() + "\n";
    std::fputs(line.c_str(), stderr);
    // _Exit runs no destructors and need not flush streams, so both are flushed by hand first.
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(1);
}

}  // namespace pawpath
