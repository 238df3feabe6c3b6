#pragma once

namespace engine {

// What a frame cost the renderer, as counted by the renderer itself: the draws it was
// asked for, the batches it handed to SDL (a geometry call, or a clear), how often a batch
// drew from another texture than the one before, and the pixels covered.
struct DrawCounts {
    int draws = 0;
    int batches = 0;
    int texture_switches = 0;
    long long pixels = 0;
    int refused = 0;  // geometry calls SDL would not draw
};

}  // namespace engine
