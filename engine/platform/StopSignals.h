#pragma once

namespace engine {

// Turns the system's requests to stop (SIGTERM, SIGINT, SIGHUP) into a request the main
// loop sees, so the game leaves through the one path that saves. A blocking read of the
// driver's input is cut short by it.
void catch_stop_signals();
// The signal that asked the game to stop, or 0.
int stop_signal();

}  // namespace engine
