/*
 * Gathers whole JSON documents by path in memory, hands them to the store in a single call and
 * then runs the queued actions. Typed reads look among the staged documents before they go to the
 * store, so a later step of the same action sees what an earlier one changed.
 */
#include "core/TableCommit.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Check.h"

namespace game {

bool TableCommit::empty() const { return m_tables.empty(); }

TableCommit::TableCommit(SaveStore& store, const TablePaths& paths) : m_store(store), m_paths(paths) {
    m_quiet.set_echo_to_stderr(false);
}

TableCommit::~TableCommit() = default;

void TableCommit::stage(const std::string& path, nlohmann::json doc) {
    STARHIVE_CHECK(!m_finishing, "a commit staged into by its own after-commit action, which nothing would write");
    // A second stage of the same path replaces the first, so a path is listed at most once.
    for (auto& [staged_path, staged_doc] : m_tables) {
        if (staged_path == path) {
            staged_doc = std::move(doc);
            return;
        }
    }
    m_tables.emplace_back(path, std::move(doc));
}

const nlohmann::json* TableCommit::staged(const std::string& path) const {
    for (const auto& [staged_path, doc] : m_tables) {
        if (staged_path == path) return &doc;
    }
    return nullptr;
}

bool TableCommit::commit() {
    STARHIVE_CHECK(!m_finishing, "a commit used twice: committed again by its own after-commit action");
    auto tables = std::move(m_tables);
    auto after = std::move(m_after);
    m_tables.clear();
    m_after.clear();
    // With nothing staged the store is not asked, yet the actions still run and the result is
    // true.
    if (!tables.empty() && !m_store.commit(tables)) return false;
    m_finishing = true;
    for (auto& action : after) action();
    m_finishing = false;
    return true;
}

}  // namespace game
