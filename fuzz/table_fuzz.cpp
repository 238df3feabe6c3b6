// Any bytes as a save table: the typed readers, the writer and the field repair never crash,
// and what the game writes reads back without a complaint and writes the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "core/SaveStore.h"
#include "core/TableRepair.h"
#include "core/records/Tables.h"
#include "engine/platform/FileIO.h"

namespace {

using nlohmann::json;
using AllRecords = std::tuple<game::Planet, game::MineKind, game::Ore, game::MinePos, game::LoadMine,
                              game::PlayerRecord, game::Intensify, game::Adventure, game::UnlockingMine,
                              game::Battle, game::Role, game::Enemy, game::Gift, game::Adv>;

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

// A file in a folder of the fuzzer's own, rewritten for every input.
const std::string& table_path() {
    static const std::string path = [] {
        char dir[] = "/tmp/starhive-fuzz-XXXXXX";
        if (!mkdtemp(dir)) std::abort();
        return std::string(dir) + "/table.json";
    }();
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

    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return;
    game::repair_fields(parsed, default_table<R>());
    game::read_table<R>(parsed, R::table_file, quiet_log());
}

template <std::size_t... I>
void load_as(const std::string& name, const std::string& text, std::index_sequence<I...>) {
    ((name == std::tuple_element_t<I, AllRecords>::table_file ? load_write_load<std::tuple_element_t<I, AllRecords>>(text)
                                                               : void()),
     ...);
}

}  // namespace

// The first line names the table ("planet.json"), the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    if (newline == std::string::npos) return 0;
    load_as(input.substr(0, newline), input.substr(newline + 1), std::make_index_sequence<std::tuple_size_v<AllRecords>>{});
    return 0;
}
