/*
 * Reads, writes, renames and locks files through POSIX calls. Reads open first and then check what
 * was opened; writes go to a temp file that is renamed over the target. Failures come back as
 * return values, with errno turned into text where the caller asks for a reason. The functions
 * that move or keep an entry aside share one search for a free name.
 */
#include "engine/platform/FileIO.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

EntryKind entry_kind(const std::string& path) {
    struct stat st {};
    // Only these two errors prove that nothing is there; ENOTDIR means a parent in the path is not
    // a folder. Any other error leaves the question open.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? EntryKind::missing : EntryKind::unreachable;
    if (S_ISREG(st.st_mode)) return EntryKind::file;
    if (S_ISDIR(st.st_mode)) return EntryKind::folder;
    if (S_ISLNK(st.st_mode)) return EntryKind::link;
    return EntryKind::other;
}

long long entry_size(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

bool file_exists(const std::string& path) {
    struct stat st {};
    // stat follows links, unlike the lstat above, so a dangling link counts as no file.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {
// Reads errno, so it must run before another call can change it.
std::string reason(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// O_NONBLOCK: opening a pipe with no writer would otherwise wait for one.
bool read_regular(const std::string& path, int extra_flags, std::string& out, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | extra_flags);
    if (fd < 0) {
        // With O_NOFOLLOW, ELOOP means the last part of the path is a link.
        if (error) *error = errno == ELOOP && (extra_flags & O_NOFOLLOW) ? "is a link" : std::strerror(errno);
        return false;
    }
    struct stat st {};
    // The check is made on the open descriptor, not the path, so it holds for the very file that
    // is read even if the name is swapped meanwhile.
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok && error) *error = std::strerror(errno);
    if (ok && !S_ISREG(st.st_mode)) {
        ok = false;
        if (error) *error = S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file";
    }
    std::string text;
    // The size is only a hint to save reallocations; the loop reads until end of file, so a file
    // that grows or shrinks meanwhile is still read to its end.
    if (ok) text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) text.append(buf, static_cast<std::size_t>(n));
        else if (n == 0) break;
        else if (errno != EINTR) {
            ok = false;
            if (error) *error = std::strerror(errno);
        }
    }
    ::close(fd);
    // `out` is assigned only on success, so a failed read leaves the caller's string as it was.
    if (ok) out = std::move(text);
    return ok;
}

std::string folder_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool write_all(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // write may take fewer bytes than asked for: of 100 bytes it may take 60, and the next
        // round sends the other 40.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A free name beginning with `path` + `suffix`: any kind of entry, a dangling link
// included, takes a name.
std::string free_name(const std::string& path, const std::string& suffix) {
    std::string target = path + suffix;
    // With "a.corrupt" and "a.corrupt1" taken, the result is "a.corrupt2". An unreachable entry
    // counts as taken too.
    for (int i = 1; entry_kind(target) != EntryKind::missing; ++i) target = path + suffix + std::to_string(i);
    return target;
}
}  // namespace

bool read_file(const std::string& path, std::string& out) { return read_regular(path, 0, out, nullptr); }

bool read_own_file(const std::string& path, std::string& out, std::string* error) {
    return read_regular(path, O_NOFOLLOW, out, error);
}

bool write_file_atomic(const std::string& path, const std::string& data, std::string* error) {
    const std::string tmp = path + ".tmp";
    auto fail = [&](const char* what) {
        // The reason is built before the unlink below, which could overwrite errno.
        if (error) *error = reason(what, tmp);
        if (entry_kind(tmp) == EntryKind::file) ::unlink(tmp.c_str());
        return false;
    };
    // A leftover of a stop, or anything planted there: removed (a link itself, not what it
    // names), and the temp file is then made new, so nothing at that name is written through.
    if (entry_kind(tmp) != EntryKind::folder) ::unlink(tmp.c_str());
    // O_EXCL makes the open fail if something has appeared at that name since the unlink, or if a
    // folder is there.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = reason("cannot open", tmp);
        return false;  // what is there is not ours to remove
    }
    if (!write_all(fd, data)) { ::close(fd); return fail("cannot write"); }
    // The data must be on disk before the rename; otherwise a power loss could leave the new name
    // on a file with missing contents.
    if (::fsync(fd) != 0) { ::close(fd); return fail("cannot sync"); }
    if (::close(fd) != 0) return fail("cannot close");
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot rename");
    // The rename changes the folder, not the file, so the folder needs its own fsync.
    int dir = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string move_aside(const std::string& path, const std::string& suffix) {
    const std::string target = free_name(path, suffix);
    if (::rename(path.c_str(), target.c_str()) != 0) return {};
    return target;
}

std::string keep_aside(const std::string& path, const std::string& suffix) {
    const EntryKind kind = entry_kind(path);
    if (kind == EntryKind::missing) return {};
    // A folder cannot be given a second hard link, so it is moved instead.
    if (kind == EntryKind::folder) return move_aside(path, suffix);
    const std::string target = free_name(path, suffix);
    // A second name for the same file, a link itself rather than what it names.
    if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), 0) == 0) return target;
    // Not every file system allows hard links, so a regular file is copied instead. A link or
    // other special entry has no such fallback and gives an empty result.
    std::string text;
    if (kind == EntryKind::file && read_own_file(path, text) && write_file_atomic(target, text)) return target;
    return {};
}

bool remove_file(const std::string& path) {
    return entry_kind(path) != EntryKind::folder && ::unlink(path.c_str()) == 0;
}

std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool make_dirs(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return !ec;
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

bool FolderLock::acquire(const std::string& folder, std::string& error, bool& held_elsewhere) {
    held_elsewhere = false;
    // Locking a descriptor of the folder needs no lock file, and O_CLOEXEC keeps a program started
    // through exec from holding the lock on.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = reason("cannot open the folder", folder);
        return false;
    }
    // flock locks belong to one open of the folder, so a second acquire is refused even in this
    // process, and even by this same object for the folder it holds. LOCK_NB returns at once
    // instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        held_elsewhere = errno == EWOULDBLOCK;
        error = reason("cannot lock", folder);
        ::close(fd);
        return false;
    }
    // The old lock is let go only after the new one is held, so a failed acquire keeps what was
    // held before.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
    return true;
}

}  // namespace engine
