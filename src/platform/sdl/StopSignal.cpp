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
}

int StopSignal::Received() { return received; }

void StopSignal::EndByReceivedSignal() {
    const int signal = received;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace pawpath::platform
