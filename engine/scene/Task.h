#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Coroutine.h"
#include "engine/scene/Signal.h"

namespace engine {

// A sequence that waits: `co_await node.wait(0.4)`, `co_await next(tween->finished)`,
// `co_await other_task()`. A Task belongs to the node that started it (Node::start); when
// the node is freed the frame is destroyed, never resumed. Every awaiter resumes through
// `resume_if_alive`, so a callback that arrives after the owner died does nothing.
class Task {
public:
    struct promise_type {
        Life life;                       // the owner's token, shared with nested tasks
        std::coroutine_handle<> continuation;
        bool done = false;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                h.promise().done = true;
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_h(h) {}
    Task(Task&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) { reset(); m_h = std::exchange(o.m_h, {}); }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return bool(m_h); }
    bool done() const { return !m_h || m_h.promise().done; }
    Handle handle() const { return m_h; }
    void reset() {
        if (m_h) m_h.destroy();
        m_h = {};
    }

    // Awaiting a task runs it to its end inside the awaiting one, under the same owner.
    bool await_ready() const noexcept { return !m_h || m_h.promise().done; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) noexcept {
        m_h.promise().life = outer.promise().life;
        m_h.promise().continuation = outer;
        return m_h;
    }
    void await_resume() const noexcept {}

private:
    Handle m_h;
};

// Resumes `h` later only if `life` is still alive then.
inline std::function<void()> resume_if_alive(Life life, std::coroutine_handle<> h) {
    return [life = std::move(life), h] {
        if (!life.expired()) h.resume();
    };
}

// `co_await next(signal)`: resumes at the signal's next raise (arguments are dropped).
template <class... Args>
struct SignalAwaiter {
    Signal<Args...>& signal;
    std::shared_ptr<Connection> connection = std::make_shared<Connection>();
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto resume = resume_if_alive(h.promise().life, h);
        auto conn = connection;
        *connection = signal.connect(h.promise().life, [resume, conn](Args...) {
            conn->disconnect();
            resume();
        });
    }
    void await_resume() const noexcept {}
};

template <class... Args>
SignalAwaiter<Args...> next(Signal<Args...>& signal) {
    return SignalAwaiter<Args...>{signal};
}

}  // namespace engine
