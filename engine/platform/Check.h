#pragma once
#include <string>

// Checks of a programmer's error: a name that is none of ours, an id out of range, a commit
// used twice. A Debug or sanitized build stops at the fault with where and what; a release
// build skips the test and goes on as the code around it says, so a player never meets it.
#if !defined(NDEBUG) || defined(STARHIVE_CHECKS)
#define STARHIVE_CHECKS_ACTIVE 1
#else
#define STARHIVE_CHECKS_ACTIVE 0
#endif

namespace engine {

inline constexpr bool checks_active = STARHIVE_CHECKS_ACTIVE != 0;

// Writes the fault to standard error and aborts.
[[noreturn]] void check_failed(const char* condition, const std::string& what, const char* file, int line);

}  // namespace engine

// `what` is built only when the check fails.
#define STARHIVE_CHECK(condition, what)                                                    \
    do {                                                                                   \
        if constexpr (::engine::checks_active) {                                           \
            if (!(condition)) ::engine::check_failed(#condition, (what), __FILE__, __LINE__); \
        }                                                                                  \
    } while (false)
