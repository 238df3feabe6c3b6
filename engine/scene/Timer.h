#pragma once
#include "engine/scene/Node.h"

namespace engine {

// Counts frame time down and raises `timeout`. One-shot timers stop after firing; repeating
// ones start over. Holding keeps the time left.
class Timer : public Node {
public:
    enum class Mode { OneShot, Repeating };

    explicit Timer(std::string name = "Timer", double wait_time = 1.0, Mode mode = Mode::OneShot)
        : Node(std::move(name)), m_wait_time(wait_time), m_one_shot(mode == Mode::OneShot) {
        sync_rest();
    }
    const char* type_name() const override { return "Timer"; }

    // Node::start(Task) stays reachable next to the timer's own start().
    using Node::start;
    void start(double wait_time = -1);
    void stop() {
        m_running = false;
        m_left = 0;
        sync_rest();
    }
    void set_hold(bool hold) {
        m_hold = hold;
        sync_rest();
    }
    bool is_held() const { return m_hold; }
    bool is_stopped() const { return !m_running; }
    double time_left() const { return m_running ? m_left : 0; }
    double wait_time() const { return m_wait_time; }
    void set_wait_time(double s) { m_wait_time = s; }
    void set_one_shot(bool one_shot) { m_one_shot = one_shot; }

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

    Signal<> timeout;

protected:
    // For a timer whose own process() has work beyond the countdown: processed every frame.
    void stay_awake() {
        m_may_rest = false;
        sync_rest();
    }

private:
    // A stopped or held timer has nothing to count.
    void sync_rest() { rest(m_may_rest && (!m_running || m_hold)); }

    double m_wait_time;
    bool m_one_shot;
    bool m_running = false;
    bool m_hold = false;
    bool m_may_rest = true;
    double m_left = 0;
};

}  // namespace engine
