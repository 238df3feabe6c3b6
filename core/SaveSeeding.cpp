#include "core/SaveSeeding.h"

#include "core/Mining.h"
#include "core/records/TableInfo.h"
#include "engine/platform/FileIO.h"

namespace game {

namespace {
bool parses_as_table(const std::string& path) {
    std::string text;
    if (!engine::read_file(path, text)) return false;
    auto doc = nlohmann::json::parse(text, nullptr, false);
    return !doc.is_discarded() && doc.is_object();
}
}  // namespace

int seed_save_tables(Mining& hub) {
    int copied = 0;
    for (const TableInfo& info : table_infos()) {
        const std::string file(info.file_name);
        const std::string save = hub.path_of(file);
        if (engine::file_exists(save)) {
            if (parses_as_table(save)) continue;
            std::string aside = engine::move_aside(save);
            hub.log().line("save table " + save + " does not parse; kept as " +
                           (aside.empty() ? std::string("(could not rename)") : aside) +
                           " and restored from the default");
            if (aside.empty()) continue;  // never overwrite what could not be kept
            hub.store().forget(save);
        }
        auto doc = hub.load_json_file(hub.path_of(file, true));
        if (!doc) {
            hub.log().line("default table " + file + " is missing or broken; " + save + " not created");
            continue;
        }
        if (hub.store().save_json_file(save, *doc)) ++copied;
    }
    return copied;
}

}  // namespace game
