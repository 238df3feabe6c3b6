#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records/Table.h"
#include "engine/platform/Log.h"

namespace game {

// Reads and writes the JSON tables. Every write reaches the file at once, atomically; the
// store keeps a copy of what it last read or wrote, which cannot go stale because the store
// is the only writer of the save tables.
class SaveStore {
public:
    explicit SaveStore(engine::Log& log) : m_log(log) { m_quiet.set_echo_to_stderr(false); }

    // The parsed top-level object, or nothing with one of the two log lines.
    std::optional<nlohmann::json> load_json_file(const std::string& path);
    // Replaces the whole file. False (and a log line) if it could not be written; the old
    // file is then left as it was.
    bool save_json_file(const std::string& path, const nlohmann::json& update_data);

    // Typed access: a missing or unreadable table gives no records.
    template <class R>
    std::vector<R> read(const std::string& path) {
        auto doc = load_json_file(path);
        if (!doc) return {};
        // A bad field is reported once per version of the file, not at every read of it.
        const bool first = m_reported.insert(path).second;
        return read_table<R>(*doc, R::table_file, first ? m_log : m_quiet);
    }
    template <class R>
    bool write(const std::string& path, const std::vector<R>& records) {
        return save_json_file(path, write_table(records));
    }
    // Read, change, write the whole table before returning. `change` returns false to
    // leave the table unwritten.
    template <class R>
    bool change(const std::string& path, const std::function<bool(std::vector<R>&)>& change) {
        auto records = read<R>(path);
        if (!change(records)) return false;
        return write(path, records);
    }

    bool exists(const std::string& path) const;
    // Drops the cached copy, so the next read goes to the file.
    void forget(const std::string& path) {
        m_cache.erase(path);
        m_reported.erase(path);
    }

    int write_count() const { return m_writes; }
    engine::Log& log() { return m_log; }

private:
    engine::Log& m_log;
    std::map<std::string, nlohmann::json> m_cache;
    std::set<std::string> m_reported;
    engine::Log m_quiet;
    int m_writes = 0;
};

}  // namespace game
