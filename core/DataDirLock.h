#pragma once
#include <string>

namespace game {

// Holds the data directory for one running copy of the game, so that a second copy cannot
// overwrite the first one's saves. The lock is the system's on an open file: it goes away
// with the process, however that ends.
class DataDirLock {
public:
    DataDirLock() = default;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

    // Locks the lock file of `data_dir`. False, with the reason in `error`, if another
    // process holds it or it cannot be made.
    bool acquire(const std::string& data_dir, std::string& error);

private:
    int m_fd = -1;
};

}  // namespace game
