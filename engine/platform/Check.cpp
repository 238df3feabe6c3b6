/*
 * Prints where a check failed, why and on which condition, flushes standard error, then aborts the
 * process.
 */
#include "engine/platform/Check.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void check_failed(const char* condition, const std::string& what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: programmer error: %s (%s does not hold)\n", file, line, what.c_str(), condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
