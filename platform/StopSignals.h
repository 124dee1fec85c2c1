#pragma once

namespace zt {

// The signals that ask a program to end: SIGTERM (a logout, `kill`), SIGINT (Ctrl+C) and SIGHUP (the
// terminal closed). Once watched, they no longer end the game on the spot: the first one is noted, the
// game leaves as it does when its window closes (saving first), and then ends by that same signal, so
// whoever sent it sees the game stopped by it. A second signal of the same kind ends it at once.
class StopSignals {
public:
    static void Watch();
    // The signal that asked the game to end, 0 while none has.
    static int Received();
    // Ends the process by the received signal (after flushing the standard streams); does nothing when
    // none was received.
    static void EndByReceived();
    // Back to the system's handling and no signal received (for tests).
    static void Forget();
};

}  // namespace zt
