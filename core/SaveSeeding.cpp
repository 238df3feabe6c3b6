#include "core/SaveSeeding.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/Mining.h"
#include "core/SaveStore.h"
#include "core/TableRepair.h"
#include "core/records/TableInfo.h"
#include "engine/platform/FileIO.h"

namespace game {

namespace {
// Tables are tens of kilobytes; a file far beyond that is not one, and is not read whole.
constexpr long long largest_table_bytes = 8LL << 20;

// Why the save at `path` is not a usable table, or empty if it is one.
std::string table_problem(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "cannot be opened";
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (st.st_size > largest_table_bytes) return "is " + std::to_string(st.st_size) + " bytes, far larger than a table";
    std::string text;
    if (!engine::read_file(path, text)) return "cannot be read";
    if (text.empty()) return "is empty";
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return "does not parse as JSON";
    if (!doc.is_object()) return "is not a JSON object";
    auto data = doc.find("data");
    if (data == doc.end() || !data->is_array()) return "has no \"data\" list of records";
    for (std::size_t i = 0; i < data->size(); ++i) {
        if (!(*data)[i].is_object()) return "has a record that is not an object (record " + std::to_string(i) + ")";
    }
    return {};
}

bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::set<std::string> save_paths(Mining& hub) {
    std::set<std::string> paths;
    for (const TableInfo& info : table_infos()) paths.insert(hub.path_of(std::string(info.file_name)));
    return paths;
}

// A temp file is what a stop mid-write leaves; its table is whole without it.
void remove_leftover_temp(Mining& hub, const std::string& save) {
    const std::string tmp = save + ".tmp";
    if (!engine::file_exists(tmp)) return;
    if (std::remove(tmp.c_str()) == 0) hub.log().line("removed " + tmp + " left by an interrupted save");
}
// Why the file at `path` cannot be read, or empty if it can (or is absent, or a folder).
std::string read_error(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::strerror(errno);
    std::string why;
    if (::fstat(fd, &st) != 0) why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) why = "not a regular file";
    else if (S_ISREG(st.st_mode)) {
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n > 0) continue;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) why = std::strerror(errno);
            break;
        }
    }
    ::close(fd);
    return why;
}
}  // namespace

std::string unreadable_save_table(Mining& hub) {
    for (const TableInfo& info : table_infos()) {
        const std::string save = hub.path_of(std::string(info.file_name));
        const std::string why = read_error(save);
        if (!why.empty()) return "cannot read " + save + ": " + why;
    }
    return {};
}

int seed_save_tables(Mining& hub) {
    const auto paths = save_paths(hub);
    if (hub.store().recover_journal(paths)) {
        for (const auto& path : paths) hub.store().forget(path);
    }
    bool first_run = true;
    for (const auto& path : paths) first_run = first_run && !present(path);
    int copied = 0;
    for (const TableInfo& info : table_infos()) {
        const std::string file(info.file_name);
        const std::string save = hub.path_of(file);
        remove_leftover_temp(hub, save);
        const bool existed = present(save);
        if (existed) {
            const std::string problem = table_problem(save);
            if (problem.empty()) continue;
            std::string aside = engine::move_aside(save);
            const auto backup = aside.empty() ? std::nullopt : hub.backups.newest_holding(file);
            hub.log().line("save table " + save + " " + problem + "; kept as " +
                           (aside.empty() ? std::string("(could not rename)") : aside) + " and restored from " +
                           (backup ? "the backup " + backup->first.path : std::string("the default")));
            if (aside.empty()) continue;  // never overwrite what could not be kept
            hub.store().forget(save);
            if (backup && hub.store().save_json_file(save, nlohmann::json::parse(backup->second))) continue;
        }
        auto doc = hub.load_json_file(hub.path_of(file, true));
        if (!doc) {
            hub.log().line("default table " + file + " is missing or broken; " + save + " not created");
            continue;
        }
        if (!hub.store().save_json_file(save, *doc)) continue;
        ++copied;
        if (!existed && !first_run) hub.log().line("save table " + save + " was missing; created from the default");
    }
    if (first_run) hub.log().info("first run: " + std::to_string(copied) + " save tables created from the defaults");
    else repair_save_tables(hub);
    return copied;
}

}  // namespace game
