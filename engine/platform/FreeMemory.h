#pragma once

namespace engine {

// Hands the allocator's free pages back to the system: after a burst of frees glibc keeps
// them, in every thread's arena, as resident memory. Does nothing where there is no such call.
void return_free_memory();

// Blocks of a quarter MB and more (pictures) come straight from the system and go back to
// it when freed. Left alone, glibc raises that bound to the largest block freed so far, and
// the pictures let go and painted again then leave holes in the heap that stay resident.
void keep_large_blocks_apart();

}  // namespace engine
