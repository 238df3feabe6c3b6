#pragma once
#include <string>
#include <vector>

#include "core/SaveStore.h"
#include "core/TablePaths.h"

namespace game {

// Typed access to the fourteen save tables: a record type names its own table, so a read or
// a write names no path and a record of no table does not compile.
class Tables {
public:
    Tables(SaveStore& store, const TablePaths& paths) : m_store(store), m_paths(paths) {}
    Tables(const Tables&) = delete;

    template <TableRecord R>
    std::vector<R> read() {
        return m_store.read<R>(m_paths.save<R>());
    }
    // Replaces the whole table; false (and a log line) if it could not be written.
    template <TableRecord R>
    bool write(const std::vector<R>& records) {
        return m_store.write(m_paths.save<R>(), records);
    }
    template <TableRecord R>
    const std::string& path() const {
        return m_paths.save<R>();
    }

    SaveStore& store() const { return m_store; }
    const TablePaths& paths() const { return m_paths; }

private:
    SaveStore& m_store;
    const TablePaths& m_paths;
};

}  // namespace game
