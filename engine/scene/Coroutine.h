#pragma once
// The one place that includes the coroutine header, so a toolchain that still keeps it
// under <experimental/coroutine> needs a change here only.
#include <coroutine>
