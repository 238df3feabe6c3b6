#pragma once
#include <string>
#include <vector>

namespace engine {

// Every call that touches the file system goes through here, so that another platform's
// storage can stand in for the POSIX one.

// What a path names, without following a link there; `unreachable` when that cannot even be
// told (a folder on the way that cannot be searched, an I/O error).
enum class EntryKind { missing, file, folder, link, other, unreachable };
EntryKind entry_kind(const std::string& path);

// The size of the entry at `path` (a link's own size, not what it names); -1 if absent.
long long entry_size(const std::string& path);
// A regular file at `path`, a link to one included.
bool file_exists(const std::string& path);
// Whole file into `out`; false if it cannot be read. Only a regular file is read (a link to
// one included): a pipe or a device in its place is refused at once, never waited on.
bool read_file(const std::string& path, std::string& out);
// The same for a file the game itself writes: a link in its place is refused too, so what
// the game reads back is what it wrote there. `error` gets why it could not be read.
bool read_own_file(const std::string& path, std::string& out, std::string* error = nullptr);
// Writes `data` so that a stop at any moment leaves either the old file or the new one:
// a temp file in the same folder, flushed to disk, renamed over the target, folder synced.
// The temp file is made afresh and never through a link; a link at `path` is replaced,
// not followed, so nothing is written outside the folder.
bool write_file_atomic(const std::string& path, const std::string& data, std::string* error = nullptr);
// Renames `path` aside to a free name beginning with `path` + `suffix`; returns the new
// name, or empty if it could not.
std::string move_aside(const std::string& path, const std::string& suffix = ".corrupt");
// Keeps what is at `path` under a free name beginning with `path` + `suffix` while `path`
// stays as it is (a second name for the same file, or a copy); a folder is renamed, as it
// cannot be kept otherwise. Returns the new name, or empty if it could not.
std::string keep_aside(const std::string& path, const std::string& suffix = ".corrupt");
// Removes the entry at `path` (a link itself, never what it names); not a folder.
bool remove_file(const std::string& path);
// The names in `folder` (not "." nor ".."); empty if it cannot be listed.
std::vector<std::string> folder_entries(const std::string& folder);
// Makes every missing folder of `dir`.
bool make_dirs(const std::string& dir);

// Holds a folder for one process: a second holder, here or in another process, is refused
// until the first lets go or ends. The lock is on the folder itself, so no file in it can
// be removed or swapped to defeat it.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();
    // False with the reason in `error`; `held_elsewhere` says whether another holder is why.
    bool acquire(const std::string& folder, std::string& error, bool& held_elsewhere);

private:
    int m_fd = -1;
};

}  // namespace engine
