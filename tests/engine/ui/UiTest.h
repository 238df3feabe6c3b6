/*
 * Gives UI tests a bare scene tree to drive by hand. A test adds nodes under the root, pushes
 * pointer events into the tree and steps it at sixty frames per second, so time passes only when
 * run_frames is called.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/scene/SceneTree.h"
#include "engine/ui/Control.h"

// A tree with pointer helpers that go through the tree's input routing.
class UiTest : public ::testing::Test {
protected:
    static constexpr double frame_dt = 1.0 / 60.0;

    void run_frames(int n) {
        for (int i = 0; i < n; ++i) tree.frame(frame_dt);
    }
    void pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, bool primary = true) {
        engine::PointerEvent e;
        e.kind = kind;
        e.x = at.x;
        e.y = at.y;
        e.primary = primary;
        tree.push_pointer(e);
    }
    void down(engine::Vec2 at) { pointer(engine::PointerEvent::Kind::Down, at); }
    void up(engine::Vec2 at) { pointer(engine::PointerEvent::Kind::Up, at); }
    void move(engine::Vec2 at) { pointer(engine::PointerEvent::Kind::Move, at); }
    // Both events go in at one point with no frame between them.
    void click(engine::Vec2 at) {
        down(at);
        up(at);
    }
    // In global coordinates, so the result can go straight to the pointer helpers.
    static engine::Vec2 centre_of(const engine::Control& c) { return c.global_rect().center(); }

    template <class T = engine::Node, class... A>
    T* add(A&&... args) {
        return tree.root().add<T>(std::forward<A>(args)...);
    }

    engine::SceneTree tree;
};
