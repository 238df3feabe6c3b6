#pragma once
#include <string>

#include "engine/platform/FileIO.h"

namespace game {

// Holds the data directory for one running copy of the game, so that a second copy cannot
// overwrite the first one's saves. The lock is the system's on the open save folder: it
// goes away with the process, however that ends, and no file removed from the folder
// lets a second copy in.
class DataDirLock {
public:
    // Locks the save folder of `data_dir`. False, with the reason in `error`, if another
    // process holds it or it cannot be opened.
    [[nodiscard]] bool acquire(const std::string& data_dir, std::string& error);

private:
    engine::FolderLock m_lock;
};

}  // namespace game
