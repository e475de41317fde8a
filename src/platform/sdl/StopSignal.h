// SIGINT, SIGTERM and SIGHUP as a request to end the run. SDL's own handlers only
// queue a quit event, which a headless loop never reads, so the platform
// turns them off and keeps the signal here for the frame loop to see.
#pragma once

namespace pawpath::platform {

class StopSignal {
public:
    // Catches SIGINT, SIGTERM and SIGHUP (a closed terminal, a logout) from
    // now on, so each ends the run in order and a level in play is kept. A second one while the program
    // is still winding down ends it at once, the way the signal always does.
    static void Install();
    // The signal that asked the run to end, or 0.
    static int Received();
    // "SIGINT", "SIGTERM" or "SIGHUP"; "signal" for any other.
    static const char* Name(int signal);
    // After an orderly wind-down: ends the process by the signal it got, so
    // whoever sent it sees the usual status (128 + the signal in a shell).
    // Returns only when no signal came.
    static void EndByReceivedSignal();
};

}  // namespace pawpath::platform
