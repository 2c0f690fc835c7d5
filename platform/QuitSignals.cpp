/*
 * Handlers for SIGTERM, SIGINT and SIGHUP only set a sig_atomic_t flag, which quitSignalled reads;
 * nothing is caught until installQuitSignals runs.
 */
#include "platform/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace tolvar {

namespace {

volatile std::sig_atomic_t signalled = 0;

extern "C" void onQuitSignal(int) { signalled = 1; }

}  // namespace

void installQuitSignals()
{
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

bool quitSignalled() { return signalled != 0; }

}  // namespace tolvar
