#include "engine/platform/StopSignals.h"

#include <csignal>

namespace engine {

namespace {
volatile std::sig_atomic_t g_stop = 0;

void on_stop(int signal) { g_stop = signal; }
}  // namespace

void catch_stop_signals() {
    struct sigaction action {};
    action.sa_handler = on_stop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read waiting for input returns at once
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int stop_signal() { return g_stop; }

}  // namespace engine
