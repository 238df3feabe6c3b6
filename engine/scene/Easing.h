#pragma once

namespace engine {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicOut, SineInOut, BackOut, BounceOut, ElasticOut };

// Maps t in [0, 1] to eased progress (0 at 0, 1 at 1).
double ease(Ease e, double t);

}  // namespace engine
