#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneTree.h"

// A tree with no clock, run in frames of 1/60 s.
class SceneTest : public ::testing::Test {
protected:
    static constexpr double frame_dt = 1.0 / 60.0;

    void run_frames(int n, double dt = frame_dt) {
        for (int i = 0; i < n; ++i) tree.frame(dt);
    }
    // Whole frames covering `seconds` (rounded to the nearest frame).
    void run_for(double seconds, double dt = frame_dt) { run_frames(static_cast<int>(seconds / dt + 0.5), dt); }

    template <class T = engine::Node, class... A>
    T* add(A&&... args) {
        return tree.root().add<T>(std::forward<A>(args)...);
    }

    engine::SceneTree tree;
};

// Sets a flag when destroyed: shows whether a node (or a coroutine frame) is gone.
struct DeathFlag {
    bool* flag;
    explicit DeathFlag(bool* f) : flag(f) {}
    DeathFlag(const DeathFlag&) = delete;
    ~DeathFlag() { *flag = true; }
};

class WatchedNode : public engine::Node {
public:
    WatchedNode(std::string name, bool* destroyed) : engine::Node(std::move(name)), m_flag(destroyed) {}

private:
    DeathFlag m_flag;
};
