/*
 * Carries event arguments between typed C++ values and JSON, so events can be raised and watched
 * by name. Going out, a raise's kept arguments are written to a list only when an observer asks
 * for it. Coming in, the registry finds the emitter by name, and the event reads each argument
 * through the reader before it raises the signal.
 */
#include "core/HubEvent.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"
#include "core/records/MineKind.h"
#include "core/records/Planet.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRef.h"

namespace game {

namespace {

template <class R>
bool read_record_arg(const nlohmann::json& j, R& out, ArgContext& ctx) {
    // The record reader takes the log by reference, so a context without one is refused. Any JSON
    // object passes this test.
    if (!j.is_object() || !ctx.log) return false;
    RecordReader reader(R::table_file, 0, *ctx.log);
    out = read_record<R>(j, reader);
    return true;
}

}  // namespace

void ArgWriter::add(int v) { m_list.push_back(v); }
void ArgWriter::add(double v) { m_list.push_back(json_number(v)); }
void ArgWriter::add(const std::string& v) { m_list.push_back(v); }
void ArgWriter::add(engine::Vec2 v) { m_list.push_back({json_number(v.x), json_number(v.y)}); }
void ArgWriter::add(const engine::Node* n) { add(NodeAtRaise::of(n)); }
void ArgWriter::add(const NodeAtRaise& n) { m_list.push_back(n.path ? nlohmann::json(*n.path) : nlohmann::json()); }
void ArgWriter::add(const Planet& r) { m_list.push_back(to_json(r)); }
void ArgWriter::add(const MineKind& r) { m_list.push_back(to_json(r)); }

// Must run during the raise, while the node still exists; afterwards only the path text is used.
NodeAtRaise NodeAtRaise::of(const engine::Node* n) {
    if (!n) return {};
    return {n->path_from_root()};
}

nlohmann::json encode_args(const RaisedArgs& args) {
    nlohmann::json list = nlohmann::json::array();
    ArgWriter out(list);
    if (args) args(out);
    return list;
}

// The get overloads index without a bounds check, so this has to succeed first, as it does in
// HubEvent's emit_json.
bool ArgReader::is_list_of(std::size_t count) const { return m_args.is_array() && m_args.size() == count; }

bool ArgReader::get(std::size_t i, int& out) const {
    const nlohmann::json& j = m_args[i];
    if (!j.is_number()) return false;
    // Outside int a cast would be undefined: refuse it like any other wrong argument.
    const double v = j.get<double>();
    // Written as a negated range so that NaN is refused too. Fractions inside the range are cut
    // toward zero: 2.7 reads as 2.
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
}

bool ArgReader::get(std::size_t i, double& out) const {
    const nlohmann::json& j = m_args[i];
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

bool ArgReader::get(std::size_t i, std::string& out) const {
    const nlohmann::json& j = m_args[i];
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

bool ArgReader::get(std::size_t i, engine::Vec2& out) const {
    const nlohmann::json& j = m_args[i];
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<double>(), j[1].get<double>()};
    return true;
}

bool ArgReader::get(std::size_t i, engine::Node*& out) const {
    const nlohmann::json& j = m_args[i];
    // A null, which is how the writer records a missing node, is not a string and so is refused
    // here.
    if (!j.is_string() || !m_ctx.root) return false;
    std::string path = j.get<std::string>();
    // The search starts at the root itself, so its own name is dropped: "root/A/B" is looked up as
    // "A/B".
    if (path.rfind("root/", 0) == 0) path = path.substr(5);
    out = m_ctx.root->find_path(path);
    return out != nullptr;
}

bool ArgReader::get(std::size_t i, engine::NodeRef& out) const {
    engine::Node* node = nullptr;
    if (!get(i, node)) return false;
    out = engine::NodeRef(node);
    return true;
}

bool ArgReader::get(std::size_t i, Planet& out) const { return read_record_arg(m_args[i], out, m_ctx); }
bool ArgReader::get(std::size_t i, MineKind& out) const { return read_record_arg(m_args[i], out, m_ctx); }

bool EventRegistry::emit(const std::string& name, const nlohmann::json& args, ArgContext& ctx, std::string& error) {
    auto it = m_emitters.find(name);
    if (it == m_emitters.end()) {
        error = "no event named " + name;
        return false;
    }
    return it->second(args, ctx, error);
}

std::vector<std::string> EventRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : m_emitters) out.push_back(k);
    return out;
}

std::size_t EventRegistry::listener_count() const {
    std::size_t n = 0;
    // An event added without a count function has no entry here and adds nothing to the sum.
    for (const auto& [name, count] : m_listener_counts) n += count();
    return n;
}

void EventRegistry::notify(const std::string& name, const RaisedArgs& args) {
    if (m_observer) m_observer(name, args);
}

}  // namespace game
