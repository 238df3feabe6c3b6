#pragma once
#include <functional>
#include <vector>

#include "engine/gfx/Geometry.h"
#include "engine/scene/Easing.h"
#include "engine/scene/Signal.h"

namespace engine {

class Node;

// Animates values over time in steps. Each added track starts a new step, unless
// parallel() was called just before, which joins it to the step before. A property track
// reads its start value when its step begins. Owned by a node (Node::create_tween) and
// freed with it; a track whose target node is gone is skipped.
class Tween {
public:
    enum class Property { Position, Scale, Rotation, Opacity };

    Tween& property(Node* target, Property p, Vec2 to, double duration, Ease e = Ease::Linear);
    Tween& property(Node* target, Property p, double to, double duration, Ease e = Ease::Linear);
    Tween& value(double from, double to, double duration, std::function<void(double)> apply,
                 Ease e = Ease::Linear);
    Tween& interval(double seconds);
    Tween& callback(std::function<void()> fn);
    Tween& parallel();

    void advance(double dt);
    void kill() { m_killed = true; }
    bool is_running() const { return !m_killed && !m_finished; }
    bool is_finished() const { return m_finished; }
    double elapsed() const { return m_elapsed; }

    Signal<> finished;

private:
    struct Track {
        double duration = 0;
        Ease ease = Ease::Linear;
        std::function<void()> begin;         // reads start values
        std::function<void(double)> apply;   // eased progress 0..1
        std::function<void()> call;          // a callback track
        bool started = false;
    };
    struct Step {
        std::vector<Track> tracks;
        double time = 0;
        double duration() const;
    };
    Tween& add(Track t);

    std::vector<Step> m_steps;
    std::size_t m_current = 0;
    bool m_join_next = false;
    bool m_killed = false;
    bool m_finished = false;
    double m_elapsed = 0;
};

}  // namespace engine
