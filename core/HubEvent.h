#pragma once
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records/Tables.h"
#include "engine/gfx/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace game {

// What an event argument needs to cross the driver: records as JSON objects, nodes as
// their path, positions as [x, y].
struct ArgContext {
    engine::Node* root = nullptr;
    engine::Log* log = nullptr;
};

template <class T>
struct ArgCodec;

template <> struct ArgCodec<int> {
    static nlohmann::json to(int v) { return v; }
    static bool from(const nlohmann::json& j, int& out, ArgContext&) {
        if (!j.is_number()) return false;
        // Outside int a cast would be undefined: refuse it like any other wrong argument.
        const double v = j.get<double>();
        if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
};
template <> struct ArgCodec<double> {
    static nlohmann::json to(double v) { return json_number(v); }
    static bool from(const nlohmann::json& j, double& out, ArgContext&) {
        if (!j.is_number()) return false;
        out = j.get<double>();
        return true;
    }
};
template <> struct ArgCodec<std::string> {
    static nlohmann::json to(const std::string& v) { return v; }
    static bool from(const nlohmann::json& j, std::string& out, ArgContext&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
};
template <> struct ArgCodec<engine::Vec2> {
    static nlohmann::json to(engine::Vec2 v) { return {json_number(v.x), json_number(v.y)}; }
    static bool from(const nlohmann::json& j, engine::Vec2& out, ArgContext&) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
        out = {j[0].get<double>(), j[1].get<double>()};
        return true;
    }
};
template <> struct ArgCodec<engine::Node*> {
    static nlohmann::json to(engine::Node* n) { return n ? nlohmann::json(n->path_from_root()) : nlohmann::json(); }
    static bool from(const nlohmann::json& j, engine::Node*& out, ArgContext& ctx) {
        if (!j.is_string() || !ctx.root) return false;
        std::string path = j.get<std::string>();
        if (path.rfind("root/", 0) == 0) path = path.substr(5);
        out = ctx.root->find_path(path);
        return out != nullptr;
    }
};
// Table records.
template <class R>
struct RecordCodec {
    static nlohmann::json to(const R& r) { return to_json(r); }
    static bool from(const nlohmann::json& j, R& out, ArgContext& ctx) {
        if (!j.is_object() || !ctx.log) return false;
        RecordReader reader(R::table_file, 0, *ctx.log);
        out = read_record<R>(j, reader);
        return true;
    }
};
template <> struct ArgCodec<Planet> : RecordCodec<Planet> {};
template <> struct ArgCodec<MineKind> : RecordCodec<MineKind> {};

template <class T>
using ArgValue = std::remove_cvref_t<T>;

// The hub's list of events by name, for the driver's emit and log.
class EventRegistry {
public:
    using Emitter = std::function<bool(const nlohmann::json& args, ArgContext& ctx, std::string& error)>;
    using Observer = std::function<void(const std::string& name, const nlohmann::json& args)>;

    void add(const std::string& name, Emitter emitter) { m_emitters[name] = std::move(emitter); }
    bool emit(const std::string& name, const nlohmann::json& args, ArgContext& ctx, std::string& error);
    bool has(const std::string& name) const { return m_emitters.count(name) != 0; }
    std::vector<std::string> names() const;

    // Told of every raise when set (the driver's log); unset costs nothing per raise.
    void set_observer(Observer o) { m_observer = std::move(o); }
    bool observed() const { return bool(m_observer); }
    void notify(const std::string& name, const nlohmann::json& args) {
        if (m_observer) m_observer(name, args);
    }

private:
    std::map<std::string, Emitter> m_emitters;
    Observer m_observer;
};

// A named hub event: a typed signal that the driver can raise and observe by name.
template <class... Args>
class HubEvent : public engine::Signal<Args...> {
public:
    HubEvent(EventRegistry& registry, std::string name) : m_registry(registry), m_name(std::move(name)) {
        registry.add(m_name, [this](const nlohmann::json& args, ArgContext& ctx, std::string& error) {
            return emit_json(args, ctx, error);
        });
    }
    const std::string& name() const { return m_name; }

    void emit(Args... args) {
        if (m_registry.observed()) {
            nlohmann::json j = nlohmann::json::array();
            (j.push_back(ArgCodec<ArgValue<Args>>::to(args)), ...);
            m_registry.notify(m_name, j);
        }
        engine::Signal<Args...>::emit(args...);
    }

private:
    bool emit_json(const nlohmann::json& args, ArgContext& ctx, std::string& error) {
        if (!args.is_array() || args.size() != sizeof...(Args)) {
            error = m_name + " takes " + std::to_string(sizeof...(Args)) + " arguments";
            return false;
        }
        return emit_from(args, ctx, error, std::index_sequence_for<Args...>{});
    }
    template <std::size_t... I>
    bool emit_from(const nlohmann::json& args, ArgContext& ctx, std::string& error, std::index_sequence<I...>) {
        std::tuple<ArgValue<Args>...> values;
        bool ok = true;
        std::size_t bad = 0;
        ((ok = ok && (ArgCodec<ArgValue<Args>>::from(args[I], std::get<I>(values), ctx) || ((bad = I), false))), ...);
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
