#pragma once
// The one place that includes the coroutine header, so a toolchain without it (the browser
// build's libc++ has none) needs a change here only.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include "engine/scene/CoroutineBuiltins.h"
#endif
