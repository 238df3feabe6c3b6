#include "core/SaveStore.h"

#include "engine/platform/FileIO.h"

namespace game {

std::optional<nlohmann::json> SaveStore::load_json_file(const std::string& path) {
    auto cached = m_cache.find(path);
    if (cached != m_cache.end()) return cached->second;
    std::string text;
    if (!engine::file_exists(path) || !engine::read_file(path, text)) {
        m_log.line("文件读取路径输入错误");
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        m_log.line("文件转换为字典错误");
        return std::nullopt;
    }
    m_cache[path] = doc;
    return doc;
}

bool SaveStore::save_json_file(const std::string& path, const nlohmann::json& update_data) {
    std::string text;
    try {
        text = update_data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        m_log.line("cannot encode " + path + ": " + e.what());
        return false;
    }
    std::string error;
    if (!engine::write_file_atomic(path, text, &error)) {
        m_log.line("cannot save " + path + ": " + error);
        m_cache.erase(path);
        return false;
    }
    ++m_writes;
    m_cache[path] = update_data;
    m_reported.erase(path);
    return true;
}

bool SaveStore::exists(const std::string& path) const {
    return m_cache.count(path) != 0 || engine::file_exists(path);
}

}  // namespace game
