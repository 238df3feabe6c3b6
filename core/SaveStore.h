#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/WriteFault.h"
#include "engine/platform/Log.h"

namespace game {

// Reads and writes the JSON tables. Every write reaches the file at once, atomically; the
// store keeps a copy of what it last read or wrote, which cannot go stale because the store
// is the only writer of the save tables. Changes to several tables go through commit(),
// which first writes them all to a journal, so a stop at any moment leaves all or none.
class SaveStore {
public:
    using Tables = std::vector<std::pair<std::string, nlohmann::json>>;

    explicit SaveStore(engine::Log& log);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The parsed top-level object, or nothing with one of the two log lines.
    std::optional<nlohmann::json> load_json_file(const std::string& path);
    // Replaces the whole file. False (and a log line) if it could not be written; the old
    // file is then left as it was.
    bool save_json_file(const std::string& path, const nlohmann::json& update_data);
    // Replaces every table of `tables` or none (see TableCommit). False (and a log line):
    // nothing was written.
    bool commit(const Tables& tables);

    // Where commit() keeps its journal; without one, commit() writes table after table.
    void set_journal_path(const std::string& path) { m_journal = path; }
    const std::string& journal_path() const { return m_journal; }
    // At start, before any table is read: a complete journal left by a stop is applied to
    // the tables it names (only those of `table_paths`), a half-written one is dropped.
    // Returns whether a journal was applied.
    bool recover_journal(const std::set<std::string>& table_paths);

    // Typed access, for the fourteen table records (core/TypedTables.cpp): a missing or
    // unreadable table gives no records. Records come from a decoded copy kept per table and
    // record type, so a per-frame reader pays a copy, not a decode; any change to the table
    // drops that copy.
    template <class R>
    std::vector<R> read(const std::string& path);
    template <class R>
    bool write(const std::string& path, const std::vector<R>& records);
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
    void forget(const std::string& path);

    // Called when saving starts to fail (once until a save succeeds again), after the reason
    // is logged: the game tells the player.
    void set_on_failure(std::function<void()> on_failure) { m_on_failure = std::move(on_failure); }

    // Called after every save or commit that reached the disk whole, for tests and tools
    // that follow the saves.
    void set_on_saved(std::function<void()> on_saved) { m_on_saved = std::move(on_saved); }
    // Atomic file replacements made so far (journals included): the points the write fault
    // point counts.
    long file_replacements() const { return m_replacements; }

    int write_count() const { return m_writes; }
    engine::Log& log() { return m_log; }

private:
    bool encode(const std::string& path, const nlohmann::json& doc, std::string& text);
    // One atomic file replacement, the unit the fault point counts.
    bool replace_file(const std::string& path, const std::string& text);
    bool replace_tables(const Tables& tables, const std::vector<std::string>& texts);
    void remember(const std::string& path, const nlohmann::json& doc);
    void failed(const std::string& reason);
    void keep_copy(const std::string& path, const nlohmann::json& doc);
    void drop_copy(const std::string& path);
    std::shared_ptr<const void> typed_copy(const std::string& path, std::type_index type) const;
    void keep_typed_copy(const std::string& path, std::type_index type, std::shared_ptr<const void> records);
    void drop_journal();
    // Finishes a commit whose journal is written but whose tables were not all replaced.
    bool finish_pending();

    engine::Log& m_log;
    std::map<std::string, nlohmann::json> m_cache;
    // Decoded records of a cached table, by record type; only valid with its m_cache entry.
    std::map<std::string, std::vector<std::pair<std::type_index, std::shared_ptr<const void>>>> m_typed;
    std::set<std::string> m_reported;
    engine::Log m_quiet;
    std::string m_journal;
    Tables m_pending;
    WriteFault m_fault = WriteFault::from_environment();
    int m_writes = 0;
    bool m_failing = false;
    std::function<void()> m_on_failure;
    std::function<void()> m_on_saved;
    long m_replacements = 0;
};

}  // namespace game
