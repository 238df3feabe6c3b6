#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/gfx/Geometry.h"
#include "engine/platform/Check.h"
#include "engine/scene/Signal.h"

namespace engine {
class Log;
class Node;
class NodeRef;
}

namespace game {

struct Planet;
struct MineKind;

// What an event argument needs to cross the driver: records as JSON objects, nodes as
// their path, positions as [x, y].
struct ArgContext {
    engine::Node* root = nullptr;
    engine::Log* log = nullptr;
};

// A node argument as it stood at the raise: its path (null for no node), since the node may
// be gone by the time the arguments are encoded.
struct NodeAtRaise {
    std::optional<std::string> path;
    static NodeAtRaise of(const engine::Node* n);
};

// Appends a raise's arguments to the JSON list the driver's log shows.
class ArgWriter {
public:
    explicit ArgWriter(nlohmann::json& list) : m_list(list) {}
    void add(int v);
    void add(double v);
    void add(const std::string& v);
    void add(engine::Vec2 v);
    void add(const engine::Node* n);
    void add(const NodeAtRaise& n);
    void add(const Planet& r);
    void add(const MineKind& r);

private:
    nlohmann::json& m_list;
};

// Reads a driver's argument list into typed values; a wrong kind reads as false.
class ArgReader {
public:
    ArgReader(const nlohmann::json& args, ArgContext& ctx) : m_args(args), m_ctx(ctx) {}
    bool is_list_of(std::size_t count) const;
    bool get(std::size_t i, int& out) const;
    bool get(std::size_t i, double& out) const;
    bool get(std::size_t i, std::string& out) const;
    bool get(std::size_t i, engine::Vec2& out) const;
    bool get(std::size_t i, engine::Node*& out) const;
    bool get(std::size_t i, engine::NodeRef& out) const;
    bool get(std::size_t i, Planet& out) const;
    bool get(std::size_t i, MineKind& out) const;

private:
    const nlohmann::json& m_args;
    ArgContext& m_ctx;
};

template <class T>
using ArgValue = std::remove_cvref_t<T>;

// What a raise keeps of an argument until its arguments are encoded: a copy of the value,
// a node or a node handle as its path.
template <class T>
auto kept_arg(const T& v) {
    if constexpr (std::is_convertible_v<T, const engine::Node*>) return NodeAtRaise::of(v);
    else if constexpr (std::is_same_v<ArgValue<T>, engine::NodeRef>) return NodeAtRaise::of(v.get());
    else return ArgValue<T>(v);
}

// A raise's arguments, encoded to their JSON list only when asked for.
using RaisedArgs = std::function<void(ArgWriter&)>;
nlohmann::json encode_args(const RaisedArgs& args);

// The hub's list of events by name, for the driver's emit and log.
class EventRegistry {
public:
    using Emitter = std::function<bool(const nlohmann::json& args, ArgContext& ctx, std::string& error)>;
    // Handed each raise's arguments unencoded: an observer encodes only what it shows.
    using Observer = std::function<void(const std::string& name, const RaisedArgs& args)>;

    using ListenerCount = std::function<std::size_t()>;

    void add(const std::string& name, Emitter emitter, ListenerCount listeners = {}) {
        STARHIVE_CHECK(!has(name), "a second event named " + name + ": the driver would reach only one of them");
        m_emitters[name] = std::move(emitter);
        if (listeners) m_listener_counts[name] = std::move(listeners);
        else m_listener_counts.erase(name);
    }
    // An event set that goes before the registry takes its names with it.
    void remove(const std::string& name) {
        m_emitters.erase(name);
        m_listener_counts.erase(name);
    }
    bool emit(const std::string& name, const nlohmann::json& args, ArgContext& ctx, std::string& error);
    bool has(const std::string& name) const { return m_emitters.count(name) != 0; }
    std::vector<std::string> names() const;
    // Connections to every event, over all of them: what a long run must keep flat.
    std::size_t listener_count() const;

    // Told of every raise when set (the driver's log); unset costs nothing per raise.
    void set_observer(Observer o) { m_observer = std::move(o); }
    bool observed() const { return bool(m_observer); }
    // Tells the observer of a raise whose arguments `args` lists.
    void notify(const std::string& name, const RaisedArgs& args);

private:
    std::map<std::string, Emitter> m_emitters;
    std::map<std::string, ListenerCount> m_listener_counts;
    Observer m_observer;
};

// A named hub event: a typed signal that the driver can raise and observe by name.
template <class... Args>
class HubEvent : public engine::Signal<Args...> {
public:
    HubEvent(EventRegistry& registry, std::string name) : m_registry(registry), m_name(std::move(name)) {
        registry.add(
            m_name,
            [this](const nlohmann::json& args, ArgContext& ctx, std::string& error) {
                return emit_json(ArgReader(args, ctx), error);
            },
            [this] { return this->listener_count(); });
    }
    ~HubEvent() { m_registry.remove(m_name); }
    HubEvent(const HubEvent&) = delete;
    HubEvent& operator=(const HubEvent&) = delete;
    const std::string& name() const { return m_name; }

    void emit(Args... args) {
        if (m_registry.observed()) {
            m_registry.notify(m_name, [kept = std::make_tuple(kept_arg(args)...)](ArgWriter& out) {
                (void)out;
                std::apply([&](const auto&... a) { (out.add(a), ...); }, kept);
            });
        }
        engine::Signal<Args...>::emit(args...);
    }

private:
    bool emit_json(const ArgReader& in, std::string& error) {
        if (!in.is_list_of(sizeof...(Args))) {
            error = m_name + " takes " + std::to_string(sizeof...(Args)) + " arguments";
            return false;
        }
        return emit_from(in, error, std::index_sequence_for<Args...>{});
    }
    template <std::size_t... I>
    bool emit_from(const ArgReader& in, std::string& error, std::index_sequence<I...>) {
        std::tuple<ArgValue<Args>...> values;
        bool ok = true;
        std::size_t bad = 0;
        ((ok = ok && (in.get(I, std::get<I>(values)) || ((bad = I), false))), ...);
        if (!ok) {
            error = m_name + ": argument " + std::to_string(bad + 1) + " has the wrong kind";
            return false;
        }
        emit(std::get<I>(values)...);
        return true;
    }

    EventRegistry& m_registry;
    std::string m_name;
};

}  // namespace game
