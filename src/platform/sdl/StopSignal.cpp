/*
 * Turns a termination signal into a number the program can poll. Install points three signals at
 * one handler that just stores the number; Received reads it, and EndByReceivedSignal raises it
 * again under its default action.
 */
#include "platform/sdl/StopSignal.h"

#include <csignal>

namespace pawpath::platform {

namespace {

volatile std::sig_atomic_t received = 0;

void Catch(int signal) { received = signal; }

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = Catch;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the first signal asks, a second one no longer asks.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

int StopSignal::Received() { return received; }

const char* StopSignal::Name(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return "signal";
    }
}

void StopSignal::EndByReceivedSignal() {
    const int signal = received;
    if (signal == 0) return;
    // The default action has to be back before the raise: SIGTERM, 15, then shows as 143.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace pawpath::platform
