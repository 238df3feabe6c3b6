// Any bytes as a save table: the typed readers, the writer and the field repair never crash,
// and what the game writes reads back without a complaint and writes the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "core/SaveStore.h"
#include "core/TableRepair.h"
#include "core/records/Adv.h"
#include "core/records/Adventure.h"
#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/Gift.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"
#include "core/records/Table.h"
#include "core/records/TableRecords.h"
#include "core/records/UnlockingMine.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/JsonText.h"

namespace {

using nlohmann::json;

// The readers log every bad field; here that would only slow the run.
engine::Log& quiet_log() {
    static engine::Log log;
    log.set_echo_to_stderr(false);
    return log;
}

// The shipped default of the record type's table, the model the repair copies from.
template <class R>
const json& default_table() {
    static const json doc = [] {
        std::string text;
        engine::read_file(std::string(STARHIVE_SOURCE_DIR) + "/file/" + R::table_file, text);
        return json::parse(text, nullptr, false);
    }();
    return doc;
}

// Rewritten for every input.
const std::string& table_path() {
    static const std::string path = (fuzz_folder() / "table.json").string();
    return path;
}

template <class R>
void load_write_load(const std::string& text) {
    std::ofstream(table_path(), std::ios::binary | std::ios::trunc) << text;
    game::SaveStore store(quiet_log());
    const auto records = store.read<R>(table_path());
    if (!store.write(table_path(), records)) std::abort();
    const json written = game::write_table(records);
    store.forget(table_path());
    // What the game wrote reads back whole, without a complaint, and writes the same again.
    std::vector<game::ReadIssue> issues;
    const auto doc = store.load_json_file(table_path());
    if (!doc) std::abort();
    const auto again = game::read_table<R>(*doc, R::table_file, quiet_log(), &issues);
    if (!issues.empty() || game::write_table(again) != written) std::abort();

    // As the game parses a table: nested deeper than any table, it is not one.
    json parsed = engine::parse_json(text);
    if (parsed.is_discarded()) return;
    game::repair_fields(parsed, default_table<R>());
    game::read_table<R>(parsed, R::table_file, quiet_log());
}


}  // namespace

// The first line names the table ("planet.json"), the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    if (newline == std::string::npos) return 0;
    const std::string name = input.substr(0, newline), text = input.substr(newline + 1);
#define STARHIVE_LOAD_IF_NAMED(R, ...) \
    if (name == game::R::table_file) load_write_load<game::R>(text);
    STARHIVE_TABLE_RECORDS(STARHIVE_LOAD_IF_NAMED)
#undef STARHIVE_LOAD_IF_NAMED
    return 0;
}
