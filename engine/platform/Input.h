#pragma once

namespace engine {

// A pointer event in design units (750 x 1334), from mouse, touch or a script.
struct PointerEvent {
    // Scroll: a mouse wheel or touchpad over the point; `scroll` design units, positive
    // to show what lies below.
    enum class Kind { Down, Up, Move, Scroll };
    Kind kind = Kind::Move;
    double x = 0, y = 0;
    bool primary = true;  // left mouse button or a touch; the `left` action
    double scroll = 0;
};

// Application notices: what the platform tells a running app.
enum class AppNotice { Back, Close, Pause, Resume };

}  // namespace engine
