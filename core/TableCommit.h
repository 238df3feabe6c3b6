#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/SaveStore.h"
#include "core/Tables.h"

namespace game {

// One player action that changes several tables: every table it stages reaches the disk
// together, or none does. Reads see what this commit staged, else the store. Nothing is
// written before commit(); a commit dropped without commit() writes nothing.
class TableCommit {
public:
    explicit TableCommit(Tables& tables) : TableCommit(tables.store(), tables.paths()) {}
    TableCommit(SaveStore& store, const TablePaths& paths);
    ~TableCommit();
    TableCommit(const TableCommit&) = delete;
    TableCommit& operator=(const TableCommit&) = delete;

    // Record R's table as this commit sees it, and R's whole table staged.
    template <TableRecord R>
    std::vector<R> read() {
        return read_at<R>(m_paths.save<R>());
    }
    template <TableRecord R>
    void write(const std::vector<R>& records) {
        write_at(m_paths.save<R>(), records);
    }
    // Reads, lets `change` edit the records and stages them; `change` returns false to
    // leave the table as it was. Returns what `change` returned.
    template <TableRecord R, class F>
    bool change(F&& change) {
        auto records = read<R>();
        if (!change(records)) return false;
        write(records);
        return true;
    }
    // A whole table document, staged as it stands.
    void stage(const std::string& path, nlohmann::json doc);
    // Runs after a successful commit, in the order added (events of the staged changes).
    void after_commit(std::function<void()> action) { m_after.push_back(std::move(action)); }

    // Writes every staged table or none. False: nothing was written and the store logged why.
    // The commit is spent either way; staging again starts a new one. Its after-commit
    // actions must not stage into it or commit it again.
    [[nodiscard]] bool commit();

    // Out of line: the vector's element type is complete only where the JSON header is.
    bool empty() const;

private:
    // For the fourteen table records (core/TypedTables.cpp).
    template <class R>
    std::vector<R> read_at(const std::string& path);
    template <class R>
    void write_at(const std::string& path, const std::vector<R>& records);
    const nlohmann::json* staged(const std::string& path) const;

    SaveStore& m_store;
    const TablePaths& m_paths;
    std::vector<std::pair<std::string, nlohmann::json>> m_tables;
    std::vector<std::function<void()>> m_after;
    engine::Log m_quiet;
    bool m_finishing = false;  // running the after-commit actions
};

}  // namespace game
