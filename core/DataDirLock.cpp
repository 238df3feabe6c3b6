/*
 * Creates the save folder before locking it, and replaces the lock's error text only when another
 * process is the cause.
 */
#include "core/DataDirLock.h"

#include "engine/platform/DataDir.h"

namespace game {

bool DataDirLock::acquire(const std::string& data_dir, std::string& error) {
    const std::string folder = engine::save_folder_of(data_dir);
    engine::make_dirs(folder);
    bool held_elsewhere = false;
    if (m_lock.acquire(folder, error, held_elsewhere)) return true;
    if (held_elsewhere) error = "another copy of the game is already using the saves in " + data_dir;
    return false;
}

}  // namespace game
