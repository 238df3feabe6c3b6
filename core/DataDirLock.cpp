#include "core/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/records/TableInfo.h"
#include "engine/platform/FileIO.h"

namespace game {

DataDirLock::~DataDirLock() {
    if (m_fd >= 0) ::close(m_fd);
}

bool DataDirLock::acquire(const std::string& data_dir, std::string& error) {
    // Beside the save tables, by the same path rule.
    const std::string path = save_path_for(data_dir, ".lock");
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) engine::make_dirs(path.substr(0, slash));
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "another copy of the game is already using the saves in " + data_dir
                                   : "cannot lock " + path + ": " + std::strerror(why);
        return false;
    }
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
    return true;
}

}  // namespace game
