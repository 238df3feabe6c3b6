/*
 * Counts live holds in one shared integer: making a hold adds one, and release subtracts one and
 * drops its pointer, so releasing twice counts once.
 */
#include "core/InputGuard.h"

namespace game {

InputGuard::Hold::Hold(std::shared_ptr<int> count) : m_count(std::move(count)) { ++*m_count; }

InputGuard::Hold& InputGuard::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        release();
        m_count = std::move(other.m_count);
    }
    return *this;
}

void InputGuard::Hold::release() {
    if (!m_count) return;
    --*m_count;
    m_count.reset();
}

}  // namespace game
