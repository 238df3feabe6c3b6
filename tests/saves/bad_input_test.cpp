// Every save table damaged in every way a disk, a crash or a hand can damage it: the game
// starts, names the file and the fault in one line, keeps the damaged file aside, leaves
// the other tables alone and plays on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sys/stat.h>

#include "core/SaveSeeding.h"
#include "core/records/TableInfo.h"
#include "engine/platform/FileIO.h"
#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string text_of(const std::string& path) {
    std::string text;
    engine::read_file(path, text);
    return text;
}

// The first record with every number field turned into text and every text into a number.
json wrong_kinds(json doc) {
    // The document came in by value, so the caller's defaults stay as they were. There must be a
    // first record; the test skips tables whose default list is empty.
    json& r = doc["data"][0];
    for (auto it = r.begin(); it != r.end(); ++it) {
        // Anything that is neither number nor text, such as a bool or a list, becomes null, so no
        // field keeps its kind.
        if (it->is_number()) *it = "x";
        else if (it->is_string()) *it = 5;
        else *it = nullptr;
    }
    return doc;
}

struct Damage {
    const char* name;
    // Writes the damage at `save`, given the table's default document.
    std::function<void(const std::string& save, const json& defaults)> apply;
    bool aside;  // a damaged file that is kept aside (all but a missing one)
    // Tables for which it is no damage at all; empty for none.
    std::vector<std::string> sound_for = {};
};

// Where the tests' links point: a file beside the data folder, outside it, that must stay as
// it is.
std::string outside_of(const std::string& save) { return fs::path(save).parent_path().parent_path() / "outside"; }

const std::vector<Damage>& damages() {
    // The entries below capture this by copy, because the static list outlives this call and a
    // reference would dangle.
    auto write = [](const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; };
    static const std::vector<Damage> list = {
        {"missing", [](const std::string& s, const json&) { fs::remove(s); }, false},
        {"empty", [=](const std::string& s, const json&) { write(s, ""); }, true},
        {"not JSON", [=](const std::string& s, const json&) { write(s, "{\"data\": [{\"a\": 1"); }, true},
        {"a JSON array", [=](const std::string& s, const json&) { write(s, "[1, 2]"); }, true},
        {"data is a number", [=](const std::string& s, const json&) { write(s, "{\"data\": 5}"); }, true},
        {"a record that is not an object", [=](const std::string& s, const json& d) {
             json doc = d;
             doc["data"][0] = 7;
             write(s, doc.dump());
         }, true},
        {"fields of the wrong kind", [=](const std::string& s, const json& d) { write(s, wrong_kinds(d).dump()); }, true},
        {"a record missing its fields", [=](const std::string& s, const json& d) {
             json doc = d;
             doc["data"][0] = json::object();
             write(s, doc.dump());
         }, true},
        {"a number beyond any double", [=](const std::string& s, const json& d) {
             // Works on the text, since a parsed document could not hold such a number. It finds
             // the first field of the first record and swaps its value: [{"a":1,"b":2}] becomes
             // [{"a":1e999,"b":2}]. The value is taken to end at the next comma or brace, so that
             // first value must not contain either.
             std::string text = d.dump();
             const auto colon = text.find(':', text.find("[{"));
             const auto end = text.find_first_of(",}", colon);
             write(s, text.substr(0, colon + 1) + "1e999" + text.substr(end));
         }, true},
        {"an enormous file", [=](const std::string& s, const json& d) { write(s, d.dump() + std::string(9 << 20, ' ')); }, true},
        {"a folder in its place", [](const std::string& s, const json&) {
             // The file has to go first, as a folder cannot be made where a file stands.
             fs::remove(s);
             fs::create_directory(s);
         }, true},
        {"a folder in its place, with one kept aside before", [](const std::string& s, const json&) {
             fs::remove(s);
             // Both folders hold something, so a plain remove fails on either, and so does a
             // rename onto the one already kept aside. The game has to cope with the taken name.
             fs::create_directories(s + "/inside");
             fs::create_directories(s + ".corrupt/inside");
         }, true},
        {"an empty data list", [=](const std::string& s, const json&) { write(s, "{\"data\": []}"); }, true,
         {"load_mine.json"}},
        {"nested 70,000 deep", [=](const std::string& s, const json&) {
             // The brackets balance, so depth is the only fault; a reader that recursed once per
             // level could run out of stack.
             write(s, "{\"data\": [" + std::string(70000, '[') + std::string(70000, ']') + "]}");
         }, true},
        {"a link to a table outside the folder", [](const std::string& s, const json&) {
             // The target holds a sound table, so the link itself is the damage and following it
             // would look like success.
             fs::remove(s);
             fs::create_symlink(outside_of(s), s);
         }, true},
        {"a dangling link out of the folder", [](const std::string& s, const json&) {
             fs::remove(s);
             // Nothing exists at the target, so a write through the link would create it; the test
             // checks afterwards that it did not.
             fs::create_symlink(outside_of(s) + ".new", s);
         }, true},
        {"a named pipe", [](const std::string& s, const json&) {
             fs::remove(s);
             // Opening a pipe for reading normally waits for a writer, and none ever comes, so a
             // start that simply opened the file would hang here.
             ASSERT_EQ(::mkfifo(s.c_str(), 0644), 0);
         }, true},
    };
    return list;
}

class BadInputTest : public testing::GameFixture {};

// Runs each damage against each table from the same sound saves. Each round resets the folder,
// damages one file, seeds the tables, checks the log and the files, and then starts the whole game
// on what was repaired.
TEST_F(BadInputTest, EachTableEachDamageIsNamedKeptAsideRestoredAndTheRestIsLeftAlone) {
    // One first run whose saves every case starts from.
    boot_to_main_scene();
    // The game is stopped before its saves are read, so the copies are of files nothing is still
    // writing.
    game.reset();
    std::map<std::string, std::string> pristine;
    for (const TableInfo& info : table_infos()) pristine[std::string(info.file_name)] = text_of(save_path(std::string(info.file_name)));
    const std::string saves = m_dir->path() + "/save";

    for (const TableInfo& info : table_infos()) {
        const std::string file(info.file_name);
        json defaults = json::parse(text_of(resource_dir() + "/file/" + file));
        // The damages edit the first default record, so a table that starts empty has nothing to
        // damage.
        if (defaults["data"].empty()) continue;
        for (const Damage& damage : damages()) {
            if (std::count(damage.sound_for.begin(), damage.sound_for.end(), file)) continue;
            SCOPED_TRACE(file + ": " + damage.name);
            // Written anew each round, with a sound table as content, so that the comparison
            // further down catches any write made through a link.
            std::ofstream(outside_of(save_path(file)), std::ios::trunc) << defaults.dump();
            fs::remove(outside_of(save_path(file)) + ".new");
            // Clears everything, including folders and files kept aside by the round before, which
            // would otherwise count as this round's.
            for (const auto& e : fs::directory_iterator(saves)) fs::remove_all(e.path());
            for (const auto& [name, text] : pristine) std::ofstream(save_path(name), std::ios::binary) << text;
            damage.apply(save_path(file), defaults);

            make_game();
            ASSERT_TRUE(game->boot());
            // Leaves only the lines logged from the seeding on, so that the count below is of this
            // one repair.
            clear_records();
            seed_save_tables({game->hub().tables, game->hub().backups, game->hub().log()});
            int naming = 0;
            // Adds 1 for each line holding the full path; silence and a fault reported twice both
            // fail.
            for (const auto& l : log_lines()) naming += l.find(save_path(file)) != std::string::npos;
            EXPECT_EQ(naming, 1) << "one line names the file";
            bool aside = false;
            for (const auto& e : fs::directory_iterator(saves))
                aside = aside || e.path().filename().string().find(file + ".corrupt") != std::string::npos;
            EXPECT_EQ(aside, damage.aside);
            EXPECT_TRUE(fs::is_regular_file(save_path(file)));
            // Parsing without exceptions turns bad text into a discarded value, which then fails
            // the object check instead of throwing.
            const json repaired = json::parse(text_of(save_path(file)), nullptr, false);
            ASSERT_TRUE(repaired.is_object() && repaired["data"].is_array());
            for (const auto& [name, text] : pristine) {
                if (name == file) continue;
                EXPECT_EQ(text_of(save_path(name)), text) << name << " untouched";
            }
            EXPECT_EQ(text_of(outside_of(save_path(file))), defaults.dump()) << "nothing written outside the folder";
            EXPECT_FALSE(fs::exists(outside_of(save_path(file)) + ".new"));

            // And the game plays on.
            game.reset();
            // A full start this time, through to the main scene, on the repaired file as it now
            // lies on disk.
            boot_to_main_scene();
            EXPECT_NE(find("MainScene/ButtonUI"), nullptr);
            EXPECT_NE(find("PlanetView1"), nullptr);
            advance(1);
            // Stops the game before the next round empties its save folder.
            game.reset();
        }
    }
}

}  // namespace
}  // namespace game
