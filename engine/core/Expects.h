// Checked preconditions. A broken one is a bug in the caller, so the check
// names the condition and where it stands, and stops the program there
// rather than letting a bad value travel on. On in debug builds and wherever
// OG_CHECKS is defined (the sanitizer build); off in release builds, where
// the condition is compiled but never evaluated.
#pragma once

#include <cstdlib>

#include "engine/core/Log.h"

#if defined(OG_CHECKS) || !defined(NDEBUG)
#define OG_CHECKS_ON 1
#else
#define OG_CHECKS_ON 0
#endif

namespace eng::detail {

[[noreturn]] inline void expectsFailed(const char* condition, const char* file, int line) {
    log::warn("precondition failed: %s (%s:%d)", condition, file, line);
    std::abort();
}

}  // namespace eng::detail

#if OG_CHECKS_ON
#define OG_EXPECTS(cond) \
    ((cond) ? static_cast<void>(0) : ::eng::detail::expectsFailed(#cond, __FILE__, __LINE__))
#else
#define OG_EXPECTS(cond) static_cast<void>(sizeof((cond) ? true : false))
#endif
