#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The running game's log. Lines go to standard error and to every listener, so tests and
// the driver can read what was logged. Owned by the game, handed around by reference.
class Log {
public:
    using Listener = std::function<void(const std::string&)>;

    void line(const std::string& text);
    // Returns an id for remove_listener.
    int add_listener(Listener listener);
    void remove_listener(int id);
    void set_echo_to_stderr(bool echo) { m_echo = echo; }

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
