#pragma once
#include <memory>

namespace game {

// `is_handle_mouse_action`: on while any hold of it is alive, so presses wait for an
// animation or a popup. Holds are counted and end with their owner (a screen's member, a
// coroutine's local), so a screen cut short or freed never leaves the guard on, and two
// holders never release each other.
class InputGuard {
public:
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept : m_count(std::move(other.m_count)) {}
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { release(); }

        void release();
        bool holding() const { return m_count != nullptr; }

    private:
        friend class InputGuard;
        explicit Hold(std::shared_ptr<int> count);
        std::shared_ptr<int> m_count;
    };

    // A new hold; the guard is on until it is released or destroyed.
    [[nodiscard]] Hold hold() { return Hold(m_count); }
    bool on() const { return *m_count > 0; }
    operator bool() const { return on(); }  // NOLINT: reads as the flag it replaces

private:
    // Shared with the holds, so a hold that outlives the hub releases nothing freed.
    std::shared_ptr<int> m_count = std::make_shared<int>(0);
};

}  // namespace game
