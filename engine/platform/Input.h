#pragma once

namespace engine {

// A pointer event in design units (750 x 1334), from mouse, touch or a script.
struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind = Kind::Move;
    double x = 0, y = 0;
    bool primary = true;  // left mouse button or a touch; the `left` action
};

// Application notices: what the platform tells a running app.
enum class AppNotice { Back, Close, Pause, Resume };

}  // namespace engine
