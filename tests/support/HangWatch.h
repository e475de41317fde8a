// A whole-game test that hangs says where: a watch thread that, once its
// limit of real time has passed with the test still running, prints the
// test, the level and the frame the game reached and the last thing the
// driver did, then ends the test program as failed, before the test
// runner's own time-out kills it without a word.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace pawpath {

class HangWatch {
public:
    // Watches for `limitSeconds` of real time. Without a limit the one in
    // PAWPATH_HANG_SECONDS is used, and with neither the watch stays idle.
    explicit HangWatch(double limitSeconds = 0.0);
    ~HangWatch();
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

    // Where the game is; the whole-game driver tells it after every frame.
    static void Reached(int level, long frame);
    // What the driver is doing now ("tap on a tile").
    static void Doing(const std::string& what);
    // The line a hang prints, from what was told last.
    static std::string Where();

private:
    void Watch(double limitSeconds);

    std::string testName;
    std::mutex lock;
    std::condition_variable wake;
    bool over = false;
    std::thread watcher;
};

}  // namespace pawpath
