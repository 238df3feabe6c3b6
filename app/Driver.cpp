/*
 * Reads commands as lines of JSON, carries each one out on the running game and answers with one
 * line of JSON. A command goes from run through execute to the handler its cmd names; a refusal or
 * an exception there becomes an answer with ok false, and the loop goes on. Meanwhile the
 * listeners set up by the constructor gather events, sounds, log lines and ad requests in
 * m_entries, which the log command hands over and empties. The screenshot and stats commands draw
 * through one offscreen target that is kept between commands.
 */
#include "app/Driver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <istream>
#include <ostream>
#include <nlohmann/json.hpp>

#include "core/SaveStore.h"
#include "core/records/TableInfo.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/StopSignals.h"
#include "engine/ui/Control.h"
#include "engine/ui/PressPoint.h"
#include "game/Game.h"
#include "shop/SaveCarePanel.h"

namespace game {

using nlohmann::json;

namespace {
// The nested braces become a JSON object, not an array, because each inner list is a pair that
// starts with a string.
json fail(const std::string& why) { return {{"ok", false}, {"error", why}}; }
json ok() { return {{"ok", true}}; }

// A missing or non-numeric key leaves `out` as it was, so a caller can preset a default and ignore
// the result, as tree does with depth.
bool number(const json& c, const char* key, double& out) {
    auto it = c.find(key);
    if (it == c.end() || !it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}
// A whole number that fits an int; anything else would be undefined to cast.
bool fits_int(double v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }
bool text(const json& c, const char* key, std::string& out) {
    auto it = c.find(key);
    if (it == c.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Only the fourteen save tables, so a script cannot name another file.
bool is_table_name(const std::string& name) {
    // Scripts name a table without its extension: "abc" is compared as "abc.json".
    for (const auto& info : table_infos())
        if (info.file_name == name + ".json") return true;
    return false;
}

// Describes a node and `depth` levels below it. At depth 0 the children array is empty whether or
// not the node has children; at depth 1 it holds the direct children, each with an empty array of
// its own. The text key is present only when shown_text returns true.
json subtree(engine::Node& n, int depth) {
    json j;
    j["name"] = n.name();
    j["type"] = n.type_name();
    j["visible"] = n.is_visible_in_tree();
    std::string shown;
    if (n.shown_text(shown)) j["text"] = shown;
    json children = json::array();
    if (depth > 0)
        for (auto& c : n.children())
            if (!c->is_queued_for_deletion()) children.push_back(subtree(*c, depth - 1));
    j["children"] = children;
    return j;
}
}  // namespace

// The callbacks capture this, so they must not outlive the driver: the destructor takes back the
// observer and the two listeners by the ids kept here, and the ad connection is left to its
// ScopedConnection member.
Driver::Driver(Game& game) : m_game(game) {
    m_game.hub().registry.set_observer([this](const std::string& name, const RaisedArgs& args) {
        // The arguments are stored as raised and encoded later, in log(). A toast is the
        // exception: it is encoded at once as well, because its first argument becomes the text of
        // a second entry, so one toast with arguments gives an "event" entry followed by a "toast"
        // entry.
        record({{"kind", "event"}, {"name", name}}, args);
        if (name != "toast") return;
        const json listed = encode_args(args);
        if (!listed.empty()) record({{"kind", "toast"}, {"text", listed[0]}});
    });
    m_sound_listener = m_game.sound().add_listener([this](const std::string& kind, const std::string& name) {
        record({{"kind", kind}, {"name", name}});
    });
    m_log_listener = m_game.log().add_listener([this](const std::string& line) { record({{"kind", "log"}, {"text", line}}); });
    m_ad_connection =
        m_game.sdk().ad_requested.connect([this](std::string tag) { record({{"kind", "ad_request"}, {"tag", tag}}); });
}

// This body runs before the members are destroyed, so m_entries still exists until the observer
// and listeners are gone.
Driver::~Driver() {
    // The game outlives the driver (its screens still play and stop sounds as they go).
    m_game.hub().registry.set_observer({});
    m_game.log().remove_listener(m_log_listener);
    m_game.sound().remove_listener(m_sound_listener);
}

// With 100000 entries held, the oldest is dropped before the new one goes in, so the count stays
// at 100000 and a script that reads the log late loses the earliest entries.
void Driver::record(json entry, RaisedArgs args) {
    // A script that never reads the log must not grow memory without bound.
    if (m_entries.size() >= 100000) m_entries.pop_front();
    m_entries.push_back({std::move(entry), std::move(args)});
}

void Driver::run(std::istream& in, std::ostream& out) {
    std::string line;
    // The stop signal is looked at before each read, so one that arrives while a command runs ends
    // the loop only after that command has been answered.
    while (!engine::stop_signal() && std::getline(in, line)) {
        // Blank lines get no answer, and neither does a line holding just the "\r" of a CRLF
        // ending. Answers therefore match the non-blank lines one to one.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        bool quit = false;
        json answer;
        json command = engine::parse_json(line);
        if (command.is_discarded() || !command.is_object()) answer = fail("not a JSON object");
        else answer = execute(command, quit);
        // The replace handler swaps invalid UTF-8 for U+FFFD. The default handler would throw, and
        // this line is outside the try block in execute, so the exception would end the whole run.
        out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        // A program driving the game through a pipe may wait for this answer before it sends the
        // next command, so the answer must not sit in a buffer.
        out.flush();
        if (quit) break;
    }
}

// Exceptions from the handlers, such as the ones call throws for a bad argument, turn into an
// ordinary failed answer here. `quit` is written only by the quit command, so the caller must set
// it to false first.
json Driver::execute(const json& c, bool& quit) {
    std::string cmd;
    if (!text(c, "cmd", cmd)) return fail("missing cmd");
    try {
        if (cmd == "advance") return advance(c);
        if (cmd == "press") return press(c);
        if (cmd == "press_at") {
            double x, y;
            if (!number(c, "x", x) || !number(c, "y", y)) return fail("press_at needs x and y");
            return press_at(x, y);
        }
        if (cmd == "hover") return hover(c, true);
        if (cmd == "unhover") return hover(c, false);
        if (cmd == "scroll") return scroll(c);
        if (cmd == "get") return get(c);
        if (cmd == "tree") return tree(c);
        if (cmd == "table") return table(c);
        if (cmd == "set_table") return set_table(c);
        if (cmd == "notice") return notice(c);
        if (cmd == "clock") return clock(c);
        if (cmd == "random") return random(c);
        if (cmd == "sdk") return sdk(c);
        if (cmd == "log") return log();
        if (cmd == "emit") return emit(c);
        if (cmd == "call") return call(c);
        if (cmd == "hub") return hub();
        if (cmd == "screenshot") return screenshot(c);
        if (cmd == "stats") return stats(c);
        if (cmd == "export_save") return export_save();
        if (cmd == "import_save") return import_save(c);
        if (cmd == "quit") { quit = true; return ok(); }
    } catch (const std::exception& e) {
        return fail(std::string("failed: ") + e.what());
    }
    return fail("unknown command " + cmd);
}

// A month of frames: more would run for hours, and far more would not fit a frame count.
constexpr double longest_advance_seconds = 31.0 * 86400.0;

// The cap works out to 31 * 86400 = 2678400 seconds, the figure shown in the error. A negative or
// larger value is refused, not clamped.
json Driver::advance(const json& c) {
    double seconds;
    if (!number(c, "seconds", seconds) || seconds < 0 || seconds > longest_advance_seconds)
        return fail("advance needs seconds from 0 to " + std::to_string(static_cast<long long>(longest_advance_seconds)));
    const long long frames = m_game.advance(seconds);
    return {{"ok", true}, {"frames", frames}};
}

// The node only supplies the point: the press itself goes through Game::press_at by coordinates,
// just as the press_at command does. A node that is not visible is refused before a point is
// worked out.
json Driver::press(const json& c) {
    std::string path;
    if (!text(c, "path", path)) return fail("press needs a path");
    engine::Node* n = m_game.find(path);
    if (!n) return fail("no node at " + path);
    if (!n->is_visible_in_tree()) return fail(path + " is not visible");
    m_game.press_at(engine::press_point(m_game.tree(), *n));
    return ok();
}

// The ok says that the press was handed to the game, not that anything reacted to it.
json Driver::press_at(double x, double y) {
    m_game.press_at({x, y});
    return ok();
}

json Driver::hover(const json& c, bool enter) {
    std::string path;
    if (!text(c, "path", path)) return fail("hover needs a path");
    engine::Node* n = m_game.find(path);
    if (!n) return fail("no node at " + path);
    if (enter) {
        const engine::Vec2 p = engine::press_point(m_game.tree(), *n);
        m_game.pointer({engine::PointerEvent::Kind::Move, p.x, p.y, true});
    } else {
        // Leaving is a move to a point far outside the picture. The node's own position is not
        // used, though the path must still name an existing node.
        m_game.pointer({engine::PointerEvent::Kind::Move, -10000, -10000, true});
    }
    return ok();
}

json Driver::scroll(const json& c) {
    std::string path;
    double amount;
    if (!text(c, "path", path) || !number(c, "amount", amount) || !std::isfinite(amount))
        return fail("scroll needs a path and an amount");
    engine::Node* n = m_game.find(path);
    if (!n) return fail("no node at " + path);
    if (!n->is_visible_in_tree()) return fail(path + " is not visible");
    const engine::Vec2 p = engine::press_point(m_game.tree(), *n);
    // The pointer is moved over the node before the wheel turns, as a real mouse would be. The
    // single frame afterwards means that each successful scroll also moves the game on by
    // Game::frame_seconds.
    m_game.pointer({engine::PointerEvent::Kind::Move, p.x, p.y, true});
    engine::PointerEvent wheel{engine::PointerEvent::Kind::Scroll, p.x, p.y, true};
    wheel.scroll = amount;
    m_game.pointer(wheel);
    m_game.frame(Game::frame_seconds);
    return ok();
}

json Driver::get(const json& c) {
    std::string path;
    if (!text(c, "path", path)) return fail("get needs a path");
    engine::Node* n = m_game.find(path);
    if (!n) return fail("no node at " + path);
    json node;
    n->describe(node);
    return {{"ok", true}, {"node", node}};
}

// Both keys are optional: without a path, or with an empty one, the description starts at the
// root, and depth is 1 unless given. The cast cuts fractions after the clamp, so 2.7 gives 2
// levels and -3 gives 0.
json Driver::tree(const json& c) {
    std::string path;
    engine::Node* n = &m_game.tree().root();
    if (text(c, "path", path) && !path.empty()) n = m_game.find(path);
    if (!n) return fail("no node at " + path);
    double depth = 1;
    number(c, "depth", depth);
    // No tree is this deep; the clamp keeps a huge depth from being an undefined cast.
    depth = std::clamp(depth, 0.0, 1000.0);
    return {{"ok", true}, {"tree", subtree(*n, static_cast<int>(depth))}};
}

// The rows come from the file on disk, so a change the game has not written yet does not show up
// here.
json Driver::table(const json& c) {
    std::string name;
    if (!text(c, "name", name)) return fail("table needs a name");
    if (!is_table_name(name)) return fail("no table named " + name);
    std::string path = m_game.hub().path_of(name + ".json");
    std::string content;
    if (!engine::read_own_file(path, content)) return fail("no table " + name);
    json doc = engine::parse_json(content);
    // A table file is an object with its rows under "data", the same wrapping that set_table
    // writes. This test comes before the lookup so that a file of another shape gives an error and
    // not a null table.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("data")) return fail("table " + name + " does not parse");
    return {{"ok", true}, {"data", doc["data"]}};
}

// The array replaces the table's whole content. Nothing about the rows themselves is checked here,
// only that they come as an array.
json Driver::set_table(const json& c) {
    std::string name;
    if (!text(c, "name", name)) return fail("set_table needs a name");
    if (!is_table_name(name)) return fail("no table named " + name);
    auto it = c.find("data");
    if (it == c.end() || !it->is_array()) return fail("set_table needs a data array");
    if (!m_game.hub().store().save_json_file(m_game.hub().path_of(name + ".json"), json{{"data", *it}}))
        return fail("could not write " + name);
    return ok();
}

// A close does not end the script: run goes on reading until a quit command, the end of input or a
// stop signal.
json Driver::notice(const json& c) {
    std::string kind;
    if (!text(c, "kind", kind)) return fail("notice needs a kind");
    engine::AppNotice n;
    if (kind == "back") n = engine::AppNotice::Back;
    else if (kind == "close") n = engine::AppNotice::Close;
    else if (kind == "pause") n = engine::AppNotice::Pause;
    else if (kind == "resume") n = engine::AppNotice::Resume;
    else return fail("unknown notice " + kind);
    // A close leaves as the window's close button does: through the path that saves it all.
    if (n == engine::AppNotice::Close) m_game.leave(n);
    else m_game.notice(n);
    return ok();
}

// This works only when the game was started with a fake clock; fake_clock() gives null otherwise.
// The time is set directly, and no frame is run here.
json Driver::clock(const json& c) {
    double t;
    if (!number(c, "unix", t)) return fail("clock needs unix");
    auto* fake = m_game.fake_clock();
    if (!fake) return fail("the clock is real; start with --clock");
    fake->set(t);
    return ok();
}

json Driver::random(const json& c) {
    auto it = c.find("queue");
    if (it == c.end() || !it->is_array()) return fail("random needs a queue array");
    // Values are queued as they are checked, so with [0.5, "x"] the 0.5 is already in the queue
    // when the error is returned.
    for (auto& v : *it) {
        if (!v.is_number()) return fail("random queue holds numbers only");
        m_game.random().queue(v.get<double>());
    }
    return ok();
}

// Stands in for the platform's replies by emitting its result signals. The keys are tried in the
// order login, age_check, ad, and the first one with a usable code wins, so a command with two of
// them emits one signal. The cast cuts fractions: 1.9 is sent as 1.
json Driver::sdk(const json& c) {
    double code;
    auto code_of = [&](const char* key) { return number(c, key, code) && fits_int(code); };
    if (code_of("login")) m_game.sdk().login_result.emit(static_cast<int>(code), "{}");
    else if (code_of("age_check")) m_game.sdk().age_check_result.emit(static_cast<int>(code));
    else if (code_of("ad")) m_game.sdk().ad_result.emit(static_cast<int>(code));
    else return fail("sdk needs login, age_check or ad with a code");
    return ok();
}

// Reading empties the log, so an entry is handed out once. Arguments are encoded here, which
// spares that work for entries that are dropped or never read, and an entry recorded without
// arguments gets no args key.
json Driver::log() {
    json entries = json::array();
    for (auto& e : m_entries) {
        if (e.args) e.json["args"] = encode_args(e.args);
        entries.push_back(std::move(e.json));
    }
    m_entries.clear();
    return {{"ok", true}, {"entries", std::move(entries)}};
}

json Driver::emit(const json& c) {
    std::string name;
    if (!text(c, "event", name)) return fail("emit needs an event");
    // The contains test must come first: on a const json, operator[] with a missing key is
    // undefined behaviour. Leaving args out means an empty list.
    json args = c.contains("args") ? c["args"] : json::array();
    ArgContext ctx{&m_game.tree().root(), &m_game.log()};
    std::string error;
    if (!m_game.hub().registry.emit(name, args, ctx, error)) return fail(error);
    return ok();
}

// Calls one of the hub's functions directly, with arguments taken by position. The two readers
// below throw on a bad argument and execute makes the answer: for is_update_currency with [1, "x",
// 3] it is "failed: argument 2 must be a number", counted from 1 although the index is 1 from 0.
json Driver::call(const json& c) {
    std::string op;
    if (!text(c, "op", op)) return fail("call needs an op");
    json args = c.contains("args") ? c["args"] : json::array();
    auto num = [&](std::size_t i) {
        if (i >= args.size() || !args[i].is_number()) throw std::runtime_error("argument " + std::to_string(i + 1) + " must be a number");
        return args[i].get<double>();
    };
    auto whole = [&](std::size_t i) {
        const double v = num(i);
        if (!fits_int(v)) throw std::runtime_error("argument " + std::to_string(i + 1) + " is out of range");
        return static_cast<int>(v);
    };
    Mining& hub = m_game.hub();
    json result;
    if (op == "is_update_currency") result = hub.is_update_currency(whole(0), whole(1), num(2));
    else if (op == "currency_unit_mapping") result = hub.currency_unit_mapping(num(0));
    else if (op == "_ore_color") {
        if (args.size() < 2 || !args[1].is_string()) return fail("_ore_color takes an id and a text");
        result = hub._ore_color(whole(0), args[1].get<std::string>());
    } else if (op == "_currency_type") result = hub._currency_type(whole(0));
    else if (op == "_role_type") result = hub._role_type(whole(0));
    else return fail("unknown op " + op);
    return {{"ok", true}, {"result", result}};
}

json Driver::hub() {
    Mining& h = m_game.hub();
    return {{"ok", true}, {"hub", {{"ad_reward", h.ad_reward}, {"is_handle_mouse_action", h.is_handle_mouse_action.on()}}}};
}

// The panel does the exporting; this only finds it by type and name. When the tree has no such
// panel, the answer is "no main scene".
json Driver::export_save() {
    auto* care = m_game.tree().root().find_as<SaveCarePanel>("SaveCare");
    if (!care) return fail("no main scene");
    return {{"ok", true}, {"text", care->export_save()}, {"file", care->export_path()}};
}

json Driver::import_save(const json& c) {
    std::string save;
    if (!text(c, "text", save)) return fail("import_save needs a text");
    auto* care = m_game.tree().root().find_as<SaveCarePanel>("SaveCare");
    if (!care) return fail("no main scene");
    // Checked and offered as the settings would; the script confirms with ConfirmSaveButton.
    care->open();
    // A refused text is answered with the panel's own status line, so the script gets the reason
    // the panel gives.
    if (!care->offer_import(save)) return fail(care->status());
    return ok();
}

bool Driver::draw_offscreen(const json& c, std::string& error) {
    // A window's size in pixels, to see the letterboxed frame as that window shows it.
    double width = 750, height = 1334;
    // A missing size falls back to its default, but one that is present with the wrong type is an
    // error. The range is checked before rounding, so the int conversion below cannot overflow;
    // 750.6 becomes 751.
    if ((c.contains("width") && !number(c, "width", width)) || (c.contains("height") && !number(c, "height", height)) ||
        !(width >= 1 && width <= 8192 && height >= 1 && height <= 8192)) {
        error = "width and height are pixels from 1 to 8192";
        return false;
    }
    const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
    // Fonts and target are made at the first drawing command, so a script that never draws does
    // without them. The target is rebuilt only when the size changes. m_fonts is declared before
    // m_offscreen in the class and so is destroyed after it.
    if (!m_fonts) m_fonts = std::make_unique<engine::FontLibrary>(m_game.log());
    if (!m_offscreen || m_offscreen->width() != w || m_offscreen->height() != h)
        m_offscreen = std::make_unique<engine::Offscreen>(*m_fonts, m_game.log(), w, h);
    if (!m_offscreen->ok()) {
        error = "no offscreen renderer: " + m_offscreen->error();
        return false;
    }
    m_offscreen->begin_frame();
    m_game.draw(*m_offscreen->renderer());
    // The flush must come before the callers save the picture or read the counts, so that draws
    // still held in a batch are included.
    m_offscreen->renderer()->flush();
    return true;
}

json Driver::screenshot(const json& c) {
    std::string file;
    if (!text(c, "file", file)) return fail("screenshot needs a file");
    std::string error;
    // The command's name goes in front of the reason, as in "screenshot width and height are
    // pixels from 1 to 8192".
    if (!draw_offscreen(c, error)) return fail("screenshot " + error);
    if (!m_offscreen->save_png(file, error)) return fail(error);
    return ok();
}

// Draws a frame of its own, so no screenshot is needed first. The renderer may have served earlier
// commands of the same size, so the cache figures can reflect those as well as this frame.
json Driver::stats(const json& c) {
    std::string error;
    if (!draw_offscreen(c, error)) return fail("stats " + error);
    const engine::SdlRenderer& r = *m_offscreen->renderer();
    const engine::DrawCounts& n = r.frame_counts();
    const auto caches = r.cache_stats();
    json answer = ok();
    answer["draws"] = n.draws;
    answer["batches"] = n.batches;
    answer["texture_switches"] = n.texture_switches;
    answer["pixels"] = n.pixels;
    answer["pages"] = caches.pages;
    answer["page_rebuilds"] = caches.page_rebuilds;
    answer["textures"] = caches.image_textures + caches.text_textures + caches.shape_textures;
    return answer;
}

}  // namespace game
