/*
 * Kills the process at a chosen file replacement, picked by a count that before_rename advances
 * and after_rename only compares. Each replacement must therefore call before_rename first and
 * after_rename once the rename is done. A spec that does not parse gives an unarmed fault.
 */
#include "core/WriteFault.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

#include "engine/platform/FileIO.h"

namespace game {

WriteFault WriteFault::from_environment() {
    const char* spec = std::getenv("STARHIVE_CRASH_AT_WRITE");
    return spec ? parse(spec) : WriteFault{};
}

WriteFault WriteFault::parse(const std::string& spec) {
    WriteFault fault;
    const auto colon = spec.find(':');
    const std::string number = spec.substr(0, colon);
    char* end = nullptr;
    const long at = std::strtol(number.c_str(), &end, 10);
    if (number.empty() || *end != '\0' || at <= 0) return fault;
    if (colon != std::string::npos) {
        const std::string when = spec.substr(colon + 1);
        if (when == "before") fault.m_when = When::before_rename;
        else if (when != "after") return fault;
    }
    // Set last, so a refused suffix leaves the fault unarmed: "3:before" arms the third
    // replacement, "3:later" returns with m_at still 0.
    fault.m_at = at;
    return fault;
}

void WriteFault::before_rename(const std::string& path, const std::string& text) {
    ++m_count;
    if (m_count != m_at || m_when != When::before_rename) return;
    // The temp file complete, the target untouched: what a stop just before the rename leaves.
    engine::write_file_atomic(path + ".tmp", text);
    kill_now();
}

void WriteFault::after_rename() {
    if (m_count == m_at && m_when == When::after_rename) kill_now();
}

// SIGKILL cannot be caught, so no handler, destructor or buffer flush runs, as in a real sudden
// stop.
void WriteFault::kill_now() {
    ::raise(SIGKILL);
    ::_exit(137);
}

}  // namespace game
