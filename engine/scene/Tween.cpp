/*
 * Builds a list of steps from chained calls and plays them in order, each step running its tracks
 * side by side until the longest ends. Builder calls wrap their work in closures and hand them to
 * add(), which picks the step. advance() then starts, times and applies the current step's tracks,
 * passing leftover time on, and raises the finished signal after the last.
 */
#include "engine/scene/Tween.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

double Tween::Step::duration() const {
    double d = 0;
    for (auto& t : tracks) d = std::max(d, t.duration);
    return d;
}

Tween& Tween::add(Track t) {
    if (m_join_next && !m_steps.empty()) {
        m_steps.back().tracks.push_back(std::move(t));
    } else {
        m_steps.push_back({});
        m_steps.back().tracks.push_back(std::move(t));
    }
    m_join_next = false;
    // Tracks added after the tween has finished set it running again from the new step.
    m_finished = false;
    return *this;
}

Tween& Tween::parallel() {
    m_join_next = true;
    return *this;
}

namespace {
struct Vec2Prop {
    static Vec2 get(Node& n, Tween::Property p) {
        switch (p) {
            case Tween::Property::Position: return n.position;
            case Tween::Property::Scale: return n.scale;
            case Tween::Property::Rotation: return {n.rotation, 0};
            case Tween::Property::Opacity: return {n.opacity, 0};
        }
        return {};
    }
    static void set(Node& n, Tween::Property p, Vec2 v) {
        switch (p) {
            case Tween::Property::Position: n.position = v; break;
            case Tween::Property::Scale: n.scale = v; break;
            case Tween::Property::Rotation: n.rotation = v.x; break;
            case Tween::Property::Opacity: n.opacity = v.x; break;
        }
    }
};
}  // namespace

Tween& Tween::property(Node* target, Property p, Vec2 to, double duration, Ease e) {
    // No target: keep the timing so the steps after it still start on time.
    if (!target) return interval(duration);
    // The start value is shared because begin writes it and apply reads it from separate closures.
    // Both check the life token before touching the raw target pointer.
    auto from = std::make_shared<Vec2>();
    Life life = target->life();
    Track t;
    t.duration = std::max(0.0, duration);
    t.ease = e;
    t.begin = [=] {
        if (!life.expired()) *from = Vec2Prop::get(*target, p);
    };
    t.apply = [=](double k) {
        if (!life.expired()) Vec2Prop::set(*target, p, lerp(*from, to, k));
    };
    return add(std::move(t));
}

Tween& Tween::property(Node* target, Property p, double to, double duration, Ease e) {
    // A single number scales both axes, so 2 becomes (2, 2). Rotation and opacity read only x.
    return property(target, p, Vec2{to, p == Property::Scale ? to : 0}, duration, e);
}

Tween& Tween::value(double from, double to, double duration, std::function<void(double)> apply, Ease e) {
    Track t;
    t.duration = std::max(0.0, duration);
    t.ease = e;
    t.apply = [=](double k) { apply(from + (to - from) * k); };
    return add(std::move(t));
}

Tween& Tween::interval(double seconds) {
    Track t;
    t.duration = std::max(0.0, seconds);
    return add(std::move(t));
}

Tween& Tween::callback(std::function<void()> fn) {
    Track t;
    t.call = std::move(fn);
    return add(std::move(t));
}

void Tween::advance(double dt) {
    if (m_killed || m_finished) return;
    m_elapsed += dt;
    double budget = dt;
    while (m_current < m_steps.size()) {
        Step& step = m_steps[m_current];
        for (auto& t : step.tracks) {
            if (!t.started) {
                t.started = true;
                if (t.begin) t.begin();
                if (t.call) t.call();
                // A callback may kill its own tween, so nothing after it may run.
                if (m_killed) return;
            }
        }
        step.time += budget;
        const double d = step.duration();
        for (auto& t : step.tracks) {
            if (!t.apply) continue;
            // A zero duration goes straight to the end value, avoiding a division by zero. A track
            // shorter than its step stays at 1 until the step ends.
            double k = t.duration > 0 ? std::min(1.0, step.time / t.duration) : 1.0;
            // Frame times rarely add up exactly: a track within tolerance of its end lands on
            // its end value, not a hair short of it.
            if (step.time + 1e-9 >= t.duration) k = 1.0;
            t.apply(ease(t.ease, k));
        }
        if (step.time + 1e-9 < d) return;
        // Time past the step's end goes to the next one: 0.35 into a 0.3 step leaves 0.05. Steps
        // without duration thus pass within the same call.
        budget = step.time - d;
        ++m_current;
        budget = std::max(0.0, budget);
        if (m_current < m_steps.size()) m_steps[m_current].time = 0;
    }
    m_finished = true;
    finished.emit();
}

}  // namespace engine
