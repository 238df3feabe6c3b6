/*
 * Moves JSON documents between files and a cache that answers repeated reads. A single-table save
 * is encoded, waits for any unfinished commit to complete, replaces the file and only then enters
 * the cache. A commit of several tables first puts them all in the journal, then replaces them one
 * by one and removes the journal. m_pending and m_journal_unread carry an unfinished state over to
 * later saves, where finish_pending() deals with it first. set_journal_path() must come before
 * recover_journal(), which does nothing without a path.
 */
#include "core/SaveStore.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.h"
#include "engine/platform/JsonText.h"

namespace game {

SaveStore::SaveStore(engine::Log& log) : m_log(log) { m_quiet.set_echo_to_stderr(false); }

SaveStore::~SaveStore() = default;

void SaveStore::forget(const std::string& path) {
    drop_copy(path);
    m_reported.erase(path);
}

// A cached path is answered without looking at the disk, so a file changed from outside shows only
// after forget(). Failures are not cached: the next call tries the file again and logs again.
std::optional<nlohmann::json> SaveStore::load_json_file(const std::string& path) {
    auto cached = m_cache.find(path);
    if (cached != m_cache.end()) return cached->second;
    std::string text;
    // Following a link: defaults may be installed as links; seeding keeps a link in a save
    // table's place aside before the tables are read.
    if (!engine::read_file(path, text)) {
        m_log.line("文件读取路径输入错误: " + path);
        return std::nullopt;
    }
    nlohmann::json doc = engine::parse_json(text);
    if (doc.is_discarded() || !doc.is_object()) {
        m_log.line("文件转换为字典错误: " + path);
        return std::nullopt;
    }
    keep_copy(path, doc);
    return doc;
}

void SaveStore::keep_unsaved(const std::string& path, const nlohmann::json& doc) { keep_copy(path, doc); }

std::optional<nlohmann::json> SaveStore::load_own_file(const std::string& path) {
    if (m_cache.count(path)) return m_cache[path];
    const engine::EntryKind kind = engine::entry_kind(path);
    if (kind == engine::EntryKind::missing) return std::nullopt;
    // `why` starts with the reason for anything that is not a regular file, because the condition
    // below then stops before read_own_file() can set it. An empty `why` afterwards is the sign of
    // success.
    std::string text, why = "is not a regular file";
    nlohmann::json doc;
    if (kind == engine::EntryKind::file && engine::read_own_file(path, text, &why)) {
        doc = engine::parse_json(text);
        why = doc.is_object() ? std::string() : "is not a JSON object, or nests too deeply";
    }
    if (why.empty()) {
        keep_copy(path, doc);
        return doc;
    }
    const std::string aside = engine::move_aside(path);
    m_log.line(path + " " + why + "; kept as " + (aside.empty() ? std::string("(could not rename)") : aside) +
               ", starting afresh");
    return std::nullopt;
}

void SaveStore::keep_copy(const std::string& path, const nlohmann::json& doc) {
    m_cache[path] = doc;
    m_typed.erase(path);
}

void SaveStore::drop_copy(const std::string& path) {
    m_cache.erase(path);
    m_typed.erase(path);
}

std::shared_ptr<const void> SaveStore::typed_copy(const std::string& path, std::type_index type) const {
    auto it = m_typed.find(path);
    if (it == m_typed.end()) return nullptr;
    for (const auto& [t, records] : it->second)
        if (t == type) return records;
    return nullptr;
}

// Appends without looking for an earlier entry of the same type, and typed_copy() would go on
// returning the first, so call this only when that returned null.
void SaveStore::keep_typed_copy(const std::string& path, std::type_index type, std::shared_ptr<const void> records) {
    if (m_cache.count(path)) m_typed[path].emplace_back(type, std::move(records));
}

bool SaveStore::encode(const std::string& path, const nlohmann::json& doc, std::string& text) {
    try {
        // Bytes that are not valid UTF-8 become the replacement character instead of throwing, so
        // one bad string does not block a save. The -1 writes the document on one line.
        text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return true;
    } catch (const std::exception& e) {
        failed("cannot encode " + path + ": " + e.what());
        return false;
    }
}

void SaveStore::set_journal_path(const std::string& path) {
    m_journal = path;
    const auto slash = path.find_last_of('/');
    m_journal_folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// With the folder "saves/", "saves/mine.json" becomes "mine.json", while "saves/old/mine.json"
// stays whole. A slash in the result is what tells journal_table() which of the two forms it has.
std::string SaveStore::journal_name(const std::string& path) const {
    if (m_journal_folder.empty() || path.compare(0, m_journal_folder.size(), m_journal_folder) != 0) return path;
    const std::string name = path.substr(m_journal_folder.size());
    return name.find('/') == std::string::npos ? name : path;
}

// The result may still be no known table; recover_journal() checks it against table_paths. A whole
// path from a moved folder, "old/mine.json", becomes "saves/mine.json" when the journal now lies
// in "saves/".
std::string SaveStore::journal_table(const std::string& name, const std::set<std::string>& table_paths) const {
    if (name.find('/') == std::string::npos) return m_journal_folder + name;
    if (table_paths.count(name)) return name;
    // An older journal named tables by their whole path: the folder may have moved since.
    return m_journal_folder + name.substr(name.find_last_of('/') + 1);
}

void SaveStore::clear_the_way(const std::string& path) {
    const engine::EntryKind kind = engine::entry_kind(path);
    if (kind == engine::EntryKind::missing || kind == engine::EntryKind::file || kind == engine::EntryKind::unreachable) return;
    const std::string aside = engine::move_aside(path);
    const char* what = kind == engine::EntryKind::folder ? "a folder" : kind == engine::EntryKind::link ? "a link" : "not a regular file";
    m_log.line(path + " was " + what + (aside.empty() ? "; it could not be moved aside" : "; kept as " + aside));
    drop_copy(path);
}

bool SaveStore::replace_file(const std::string& path, const std::string& text) {
    ++m_replacements;
    clear_the_way(path);
    m_fault.before_rename(path, text);
    std::string error;
    if (!engine::write_file_atomic(path, text, &error)) {
        failed("cannot save " + path + ": " + error);
        return false;
    }
    m_fault.after_rename();
    m_failing = false;
    return true;
}

void SaveStore::failed(const std::string& reason) {
    // The reason once per run of failures, the player told of each failed action.
    if (!m_failing) m_log.line(reason);
    m_failing = true;
    if (m_on_failure) m_on_failure();
}

void SaveStore::remember(const std::string& path, const nlohmann::json& doc) {
    ++m_writes;
    keep_copy(path, doc);
    m_reported.erase(path);
}

// Runs the whole pending list again, including tables already replaced, which does no harm as
// their contents are the same. On failure m_pending stays, so the next save tries once more. While
// m_journal_unread is set every call fails, because a new save could be undone when the unread
// journal is applied later.
bool SaveStore::finish_pending() {
    if (m_journal_unread) {
        failed("cannot save while " + m_journal + " cannot be read");
        return false;
    }
    if (m_pending.empty()) return true;
    std::vector<std::string> texts(m_pending.size());
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (!encode(m_pending[i].first, m_pending[i].second, texts[i])) return false;
    }
    if (!replace_tables(m_pending, texts)) return false;
    m_pending.clear();
    drop_journal();
    return true;
}

bool SaveStore::save_json_file(const std::string& path, const nlohmann::json& update_data) {
    std::string text;
    if (!encode(path, update_data, text)) return false;
    // A later write must not be undone by an unfinished journal replayed at the next start.
    if (!finish_pending()) return false;
    if (!replace_file(path, text)) {
        // Without the copy, the next read returns what the disk holds and not the contents that
        // failed to get there.
        drop_copy(path);
        return false;
    }
    remember(path, update_data);
    if (m_on_saved) m_on_saved();
    return true;
}

// Skips finish_pending(), the cache and the replacement count, so use it only for files that are
// not tables: an unfinished commit could later write over a table saved this way.
bool SaveStore::save_text_file(const std::string& path, const std::string& text) {
    clear_the_way(path);
    std::string error;
    if (engine::write_file_atomic(path, text, &error)) return true;
    m_log.line("cannot save " + path + ": " + error);
    return false;
}

// texts[i] must be the encoding of tables[i].second. A failure does not end the loop: the
// remaining tables are still tried, and each one replaced is cached at once.
bool SaveStore::replace_tables(const Tables& tables, const std::vector<std::string>& texts) {
    bool all = true;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (replace_file(tables[i].first, texts[i])) remember(tables[i].first, tables[i].second);
        else all = false;
    }
    return all;
}

bool SaveStore::commit(const Tables& tables) {
    if (tables.empty()) return true;
    // One table needs no journal, since replacing a single file is already all or nothing.
    if (tables.size() == 1) return save_json_file(tables[0].first, tables[0].second);
    std::vector<std::string> texts(tables.size());
    nlohmann::json entries = nlohmann::json::array();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!encode(tables[i].first, tables[i].second, texts[i])) return false;
        entries.push_back({{"path", journal_name(tables[i].first)}, {"table", tables[i].second}});
    }
    if (m_journal.empty()) return replace_tables(tables, texts);
    // There is only one journal file, so an earlier commit has to be finished before its journal
    // is overwritten.
    if (!finish_pending()) return false;
    std::string journal_text;
    if (!encode(m_journal, nlohmann::json{{"commit", std::move(entries)}}, journal_text)) return false;
    // The journal on disk is the commit point: from here a stop is finished at the next start.
    if (!replace_file(m_journal, journal_text)) return false;
    if (!replace_tables(tables, texts)) {
        // The journal stays and finishes the commit at the next start; this run already
        // reads the new contents from the copy.
        for (const auto& [path, doc] : tables) keep_copy(path, doc);
        // Hands the list to finish_pending(), which completes it before the next save in this same
        // run, without waiting for a restart. m_on_saved is not called, as the tables are not all
        // on disk.
        m_pending = tables;
        m_log.line("a table of the commit could not be replaced; " + m_journal + " finishes it at the next start");
        return true;
    }
    drop_journal();
    if (m_on_saved) m_on_saved();
    return true;
}

void SaveStore::drop_journal() {
    if (std::remove(m_journal.c_str()) != 0) m_log.line("cannot remove " + m_journal);
}

bool SaveStore::recover_journal(const std::set<std::string>& table_paths) {
    if (m_journal.empty()) return false;
    // Half-written: its commit never happened.
    if (engine::entry_kind(m_journal + ".tmp") == engine::EntryKind::folder) clear_the_way(m_journal + ".tmp");
    else engine::remove_file(m_journal + ".tmp");
    const engine::EntryKind kind = engine::entry_kind(m_journal);
    if (kind == engine::EntryKind::missing) return false;
    if (kind != engine::EntryKind::file) {
        clear_the_way(m_journal);
        return false;
    }
    std::string text, why;
    if (!engine::read_own_file(m_journal, text, &why)) {
        // It may hold a commit: nothing is written until it can be read.
        m_journal_unread = true;
        m_log.line("cannot read " + m_journal + ": " + why + "; kept, and nothing is saved until it can be read");
        return false;
    }
    const nlohmann::json doc = engine::parse_json(text);
    const nlohmann::json* entries = nullptr;
    if (doc.is_object() && doc.contains("commit") && doc["commit"].is_array()) entries = &doc["commit"];
    // One bad entry refuses the whole journal, since applying the rest would leave half a commit.
    // If the second of three entries names a file outside table_paths, the loop ends at i = 1 and
    // nothing is written. An empty list counts as sound: the journal is removed and true is
    // returned.
    bool sound = entries != nullptr;
    Tables tables;
    for (std::size_t i = 0; sound && i < entries->size(); ++i) {
        const auto& entry = (*entries)[i];
        sound = entry.is_object() && entry.contains("path") && entry["path"].is_string() && entry.contains("table") &&
                entry["table"].is_object();
        if (!sound) break;
        tables.emplace_back(journal_table(entry["path"].get<std::string>(), table_paths), entry["table"]);
        sound = table_paths.count(tables.back().first) != 0;
    }
    if (!sound) {
        const std::string aside = engine::move_aside(m_journal);
        m_log.line("journal " + m_journal + " is not a complete commit; dropped" +
                   (aside.empty() ? std::string() : " (kept as " + aside + ")"));
        if (aside.empty()) drop_journal();
        return false;
    }
    std::vector<std::string> texts(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!encode(tables[i].first, tables[i].second, texts[i])) return false;
    }
    if (!replace_tables(tables, texts)) {
        for (const auto& [path, doc] : tables) keep_copy(path, doc);
        // The move comes after the loop, which still needs the documents for the cache.
        m_pending = std::move(tables);
        m_log.line("journal " + m_journal + " could not be applied; kept, and finished before the next save");
        return false;
    }
    drop_journal();
    m_log.line("finished the commit left in " + m_journal + " (" + std::to_string(tables.size()) + " tables)");
    return true;
}

// A table held only in memory, as after keep_unsaved(), counts as existing.
bool SaveStore::exists(const std::string& path) const {
    return m_cache.count(path) != 0 || engine::file_exists(path);
}

}  // namespace game
