/*
 * Notes the first stop signal in a flag that Received reports, and later ends the process by that
 * same signal with its default action restored.
 */
#include "platform/StopSignals.h"

#include <csignal>
#include <cstdio>
#include <iostream>

namespace zt {

namespace {
constexpr int Watched[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t received = 0;

// Runs as a signal handler, so it touches nothing but a sig_atomic_t; a later signal does not
// replace the first.
extern "C" void Note(int signal) {
    if (received == 0) received = signal;
}

void Handle(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}
}  // namespace

void StopSignals::Watch() {
    // SA_RESETHAND: the handler serves once, so a second Ctrl+C on a game that hangs still ends it.
    for (int signal : Watched) Handle(signal, Note, SA_RESTART | SA_RESETHAND);
}

int StopSignals::Received() { return received; }

void StopSignals::EndByReceived() {
    const int signal = received;
    if (signal == 0) return;
    // Flushed by hand because death by a signal skips the flushing of a normal exit.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    Handle(signal, SIG_DFL, 0);
    std::raise(signal);
}

void StopSignals::Forget() {
    for (int signal : Watched) Handle(signal, SIG_DFL, 0);
    received = 0;
}

}  // namespace zt
