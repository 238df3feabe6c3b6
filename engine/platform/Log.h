#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// How much a log line matters; standard error shows warnings and errors unless the
// player asked for more (`--verbose`).
enum class LogLevel { Info, Warning, Error };

// The running game's log. Lines go to standard error through SDL's log priorities and to
// every listener, so tests and the driver can read what was logged. Owned by the game,
// handed around by reference.
class Log {
public:
    using Listener = std::function<void(const std::string&)>;

    // A warning: something was wrong and the game went on.
    void line(const std::string& text) { write(LogLevel::Warning, text); }
    void info(const std::string& text) { write(LogLevel::Info, text); }
    void error(const std::string& text) { write(LogLevel::Error, text); }
    void write(LogLevel level, const std::string& text);
    // Returns an id for remove_listener.
    int add_listener(Listener listener);
    void remove_listener(int id);
    void set_echo_to_stderr(bool echo) { m_echo = echo; }

    // The least level standard error shows, for every log of the program.
    static void set_stderr_level(LogLevel least);

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> m_listeners;
    int m_next_id = 1;
    bool m_echo = true;
};

}  // namespace engine
