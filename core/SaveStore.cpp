#include "core/SaveStore.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.h"

namespace game {

SaveStore::SaveStore(engine::Log& log) : m_log(log) { m_quiet.set_echo_to_stderr(false); }

SaveStore::~SaveStore() = default;

void SaveStore::forget(const std::string& path) {
    drop_copy(path);
    m_reported.erase(path);
}

std::optional<nlohmann::json> SaveStore::load_json_file(const std::string& path) {
    auto cached = m_cache.find(path);
    if (cached != m_cache.end()) return cached->second;
    std::string text;
    if (!engine::file_exists(path) || !engine::read_file(path, text)) {
        m_log.line("文件读取路径输入错误: " + path);
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        m_log.line("文件转换为字典错误: " + path);
        return std::nullopt;
    }
    keep_copy(path, doc);
    return doc;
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

void SaveStore::keep_typed_copy(const std::string& path, std::type_index type, std::shared_ptr<const void> records) {
    if (m_cache.count(path)) m_typed[path].emplace_back(type, std::move(records));
}

bool SaveStore::encode(const std::string& path, const nlohmann::json& doc, std::string& text) {
    try {
        text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return true;
    } catch (const std::exception& e) {
        failed("cannot encode " + path + ": " + e.what());
        return false;
    }
}

bool SaveStore::replace_file(const std::string& path, const std::string& text) {
    ++m_replacements;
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
    // Once per run of failures: a full disk would otherwise log every frame's save.
    if (m_failing) return;
    m_failing = true;
    m_log.line(reason);
    if (m_on_failure) m_on_failure();
}

void SaveStore::remember(const std::string& path, const nlohmann::json& doc) {
    ++m_writes;
    keep_copy(path, doc);
    m_reported.erase(path);
}

bool SaveStore::finish_pending() {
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
        drop_copy(path);
        return false;
    }
    remember(path, update_data);
    if (m_on_saved) m_on_saved();
    return true;
}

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
    if (tables.size() == 1) return save_json_file(tables[0].first, tables[0].second);
    std::vector<std::string> texts(tables.size());
    nlohmann::json entries = nlohmann::json::array();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!encode(tables[i].first, tables[i].second, texts[i])) return false;
        entries.push_back({{"path", tables[i].first}, {"table", tables[i].second}});
    }
    if (m_journal.empty()) return replace_tables(tables, texts);
    if (!finish_pending()) return false;
    std::string journal_text;
    if (!encode(m_journal, nlohmann::json{{"commit", std::move(entries)}}, journal_text)) return false;
    // The journal on disk is the commit point: from here a stop is finished at the next start.
    if (!replace_file(m_journal, journal_text)) return false;
    if (!replace_tables(tables, texts)) {
        // The journal stays and finishes the commit at the next start; this run already
        // reads the new contents from the copy.
        for (const auto& [path, doc] : tables) keep_copy(path, doc);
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
    std::remove((m_journal + ".tmp").c_str());  // half-written: its commit never happened
    if (!engine::file_exists(m_journal)) return false;
    std::string text;
    nlohmann::json doc;
    if (engine::read_file(m_journal, text)) doc = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* entries = nullptr;
    if (doc.is_object() && doc.contains("commit") && doc["commit"].is_array()) entries = &doc["commit"];
    bool sound = entries != nullptr;
    for (std::size_t i = 0; sound && i < entries->size(); ++i) {
        const auto& entry = (*entries)[i];
        sound = entry.is_object() && entry.contains("path") && entry["path"].is_string() &&
                table_paths.count(entry["path"].get<std::string>()) != 0 && entry.contains("table") &&
                entry["table"].is_object();
    }
    if (!sound) {
        const std::string aside = engine::move_aside(m_journal);
        m_log.line("journal " + m_journal + " is not a complete commit; dropped" +
                   (aside.empty() ? std::string() : " (kept as " + aside + ")"));
        if (aside.empty()) drop_journal();
        return false;
    }
    Tables tables;
    std::vector<std::string> texts;
    for (const auto& entry : *entries) {
        tables.emplace_back(entry["path"].get<std::string>(), entry["table"]);
        texts.emplace_back();
        if (!encode(tables.back().first, tables.back().second, texts.back())) return false;
    }
    if (!replace_tables(tables, texts)) {
        m_log.line("journal " + m_journal + " could not be applied; kept for the next start");
        return false;
    }
    drop_journal();
    m_log.line("finished the commit left in " + m_journal + " (" + std::to_string(tables.size()) + " tables)");
    return true;
}

bool SaveStore::exists(const std::string& path) const {
    return m_cache.count(path) != 0 || engine::file_exists(path);
}

}  // namespace game
