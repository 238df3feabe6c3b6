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
    // For a file of the game's own besides the tables (preferences, statistics): the parsed
    // object; nothing, silently, if there is none; nothing if it is damaged (not a regular
    // file, unreadable, not a JSON object, nested too deeply), which is then kept aside
    // with a log line so that the next save starts it afresh.
    std::optional<nlohmann::json> load_own_file(const std::string& path);
    // Replaces the whole file. False (and a log line) if it could not be written; the old
    // file is then left as it was.
    bool save_json_file(const std::string& path, const nlohmann::json& update_data);
    // A text file of the game's own beside the tables (the export), replaced atomically like
    // a table, without telling the player on failure: the caller does. False with a log line.
    bool save_text_file(const std::string& path, const std::string& text);
    // Replaces every table of `tables` or none (see TableCommit). False (and a log line):
    // nothing was written.
    [[nodiscard]] bool commit(const Tables& tables);

    // Where commit() keeps its journal; without one, commit() writes table after table. The
    // journal names its tables relative to its own folder, so the folder may move.
    void set_journal_path(const std::string& path);
    const std::string& journal_path() const { return m_journal; }
    // At start, before any table is read: a complete journal left by a stop is applied to
    // the tables it names (only those of `table_paths`), a half-written one is kept aside.
    // Returns whether a journal was applied. If a table cannot be replaced, the journal
    // stays, this run reads the journal's tables, and every later save first finishes it
    // (or fails), so nothing is ever written over an unfinished commit.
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
    // For a table that could not be written at start: this run reads `doc` all the same,
    // and the table's next save writes it whole.
    void keep_unsaved(const std::string& path, const nlohmann::json& doc);

    // Called after every save or commit that failed, the reason logged once until a save
    // succeeds again: the game tells the player.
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
    // The journal's name for a table path, and the table path of a journal entry's name.
    std::string journal_name(const std::string& path) const;
    std::string journal_table(const std::string& name, const std::set<std::string>& table_paths) const;
    // A folder, link or anything else not a regular file where `path` is to be written is
    // renamed aside first, so the write can land.
    void clear_the_way(const std::string& path);
    // Finishes a commit whose journal is written but whose tables were not all replaced.
    bool finish_pending();

    engine::Log& m_log;
    std::map<std::string, nlohmann::json> m_cache;
    // Decoded records of a cached table, by record type; only valid with its m_cache entry.
    std::map<std::string, std::vector<std::pair<std::type_index, std::shared_ptr<const void>>>> m_typed;
    std::set<std::string> m_reported;
    engine::Log m_quiet;
    std::string m_journal;
    std::string m_journal_folder;  // with its trailing '/'
    bool m_journal_unread = false;  // a journal that exists but could not be read
    Tables m_pending;
    WriteFault m_fault = WriteFault::from_environment();
    int m_writes = 0;
    bool m_failing = false;
    std::function<void()> m_on_failure;
    std::function<void()> m_on_saved;
    long m_replacements = 0;
};

}  // namespace game
