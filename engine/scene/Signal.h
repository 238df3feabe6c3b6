#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Lifetime token: a listener's connection lives while its owner's token does.
using Life = std::weak_ptr<void>;

class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> active) : m_active(std::move(active)) {}
    void disconnect() {
        if (auto a = m_active.lock()) *a = false;
    }
    bool connected() const {
        auto a = m_active.lock();
        return a && *a;
    }

private:
    std::weak_ptr<bool> m_active;
};

// Disconnects when it goes out of scope.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : m_c(c) {}
    ScopedConnection(ScopedConnection&& o) noexcept : m_c(o.m_c) { o.m_c = {}; }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) { m_c.disconnect(); m_c = o.m_c; o.m_c = {}; }
        return *this;
    }
    ~ScopedConnection() { m_c.disconnect(); }
    void disconnect() { m_c.disconnect(); }

private:
    Connection m_c;
};

// A typed event. Raising is synchronous and re-entrant: listeners run in connection order;
// one removed during a delivery is not called after its removal; one added during a delivery
// first hears the next raise. A connection ends when its owner's life token expires.
template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (auto& s : m_slots) *s->active = false;
    }

    // Ends when `owner` expires.
    Connection connect(Life owner, Fn fn) { return add(std::move(owner), true, std::move(fn)); }
    // Lasts until disconnected.
    Connection connect(Fn fn) { return add(Life{}, false, std::move(fn)); }

    void emit(Args... args) {
        purge();
        auto snapshot = m_slots;
        for (auto& s : snapshot) {
            if (!*s->active) continue;
            if (s->owned && s->owner.expired()) { *s->active = false; continue; }
            s->fn(args...);
        }
    }

    std::size_t listener_count() {
        purge();
        return m_slots.size();
    }

private:
    struct Slot {
        Fn fn;
        Life owner;
        bool owned = false;
        std::shared_ptr<bool> active;
    };
    Connection add(Life owner, bool owned, Fn fn) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        slot->owner = std::move(owner);
        slot->owned = owned;
        slot->active = std::make_shared<bool>(true);
        m_slots.push_back(slot);
        return Connection(slot->active);
    }
    void purge() {
        std::erase_if(m_slots, [](const std::shared_ptr<Slot>& s) {
            return !*s->active || (s->owned && s->owner.expired());
        });
    }
    std::vector<std::shared_ptr<Slot>> m_slots;
};

// A signal's connect-only face: its owner keeps the signal private and raises it, listeners
// are handed this and can only connect (a connection still ends with its owner's token).
template <class... Args>
class Sink {
public:
    Sink(Signal<Args...>& signal) : m_signal(signal) {}
    Connection connect(Life owner, typename Signal<Args...>::Fn fn) { return m_signal.connect(std::move(owner), std::move(fn)); }

private:
    Signal<Args...>& m_signal;
};

}  // namespace engine
