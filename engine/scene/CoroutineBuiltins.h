/*
 * Wraps a coroutine frame's address in handles that resume, destroy and compare it through
 * compiler builtins. A typed handle adds the step between frame and promise; it derives from the
 * void one, so it converts to the untyped handle the awaiters take. Handles own nothing: copying
 * one copies a pointer, and the frame lives until destroy() is called or the coroutine runs off
 * its end.
 */
#pragma once
// The standard coroutine types over clang's builtins, for a libc++ that ships without
// <coroutine>. Only what the engine's tasks use; the compiler looks these names up in std.
#include <cstddef>
#include <functional>

namespace std {

template <class Ret, class... Args>
struct coroutine_traits {
    using promise_type = typename Ret::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    static coroutine_handle from_address(void* a) noexcept {
        coroutine_handle h;
        h.m_frame = a;
        return h;
    }
    void* address() const noexcept { return m_frame; }
    explicit operator bool() const noexcept { return m_frame != nullptr; }
    // Valid only while the coroutine is suspended, and not on an empty handle.
    bool done() const { return __builtin_coro_done(m_frame); }
    void operator()() const { resume(); }
    void resume() const { __builtin_coro_resume(m_frame); }
    void destroy() const { __builtin_coro_destroy(m_frame); }
    friend bool operator==(coroutine_handle a, coroutine_handle b) noexcept { return a.m_frame == b.m_frame; }

protected:
    void* m_frame = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<void> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    static coroutine_handle from_address(void* a) noexcept {
        coroutine_handle h;
        h.m_frame = a;
        return h;
    }
    static coroutine_handle from_promise(Promise& p) noexcept {
        coroutine_handle h;
        // The last argument picks the direction: true goes from promise to frame; false, in
        // promise(), from frame to promise. Both must pass the same alignment, since the distance
        // between the two depends on it.
        h.m_frame = __builtin_coro_promise(std::addressof(p), alignof(Promise), true);
        return h;
    }
    Promise& promise() const {
        return *static_cast<Promise*>(__builtin_coro_promise(m_frame, alignof(Promise), false));
    }
};

struct noop_coroutine_promise {};

// These members hide the base ones: the no-op coroutine is never done, and resuming or destroying
// it has no effect.
template <>
struct coroutine_handle<noop_coroutine_promise> : coroutine_handle<void> {
    coroutine_handle() noexcept { m_frame = __builtin_coro_noop(); }
    constexpr explicit operator bool() const noexcept { return true; }
    constexpr bool done() const noexcept { return false; }
    void resume() const noexcept {}
    void destroy() const noexcept {}
};
using noop_coroutine_handle = coroutine_handle<noop_coroutine_promise>;
inline noop_coroutine_handle noop_coroutine() noexcept { return {}; }

struct suspend_always {
    constexpr bool await_ready() const noexcept { return false; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};
struct suspend_never {
    constexpr bool await_ready() const noexcept { return true; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

// Hashes the address that operator== compares, so equal handles hash alike.
template <class P>
struct hash<coroutine_handle<P>> {
    size_t operator()(const coroutine_handle<P>& h) const noexcept { return hash<void*>()(h.address()); }
};

}  // namespace std
