#pragma once
#include <string>

namespace game {

// A fault point for crash tests: STARHIVE_CRASH_AT_WRITE=N (or N:before) kills the process
// at the N-th file replacement the store makes, just after the rename (or with the new
// temp file written and the rename not yet done). Unset, it does nothing.
class WriteFault {
public:
    enum class When { after_rename, before_rename };

    static WriteFault from_environment();
    static WriteFault parse(const std::string& spec);

    // Counts one replacement of `path` by `text`; if it is the chosen one and the fault is
    // before the rename, leaves the temp file a stop there would leave and kills the process.
    void before_rename(const std::string& path, const std::string& text);
    void after_rename();

    bool armed() const { return m_at > 0; }
    long at() const { return m_at; }
    When when() const { return m_when; }

private:
    [[noreturn]] static void kill_now();

    long m_at = 0;
    When m_when = When::after_rename;
    long m_count = 0;
};

}  // namespace game
