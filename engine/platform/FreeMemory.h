#pragma once

namespace engine {

// Hands the allocator's free pages back to the system: after a burst of frees glibc keeps
// them, in every thread's arena, as resident memory. Does nothing where there is no such call.
void return_free_memory();

}  // namespace engine
