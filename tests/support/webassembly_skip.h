#pragma once

#include <gtest/gtest.h>

// The suite built for WebAssembly runs under Node, which gives the program the host's files
// but no processes, signals, resource limits or locales of its own: a test that needs one of
// them is skipped there, saying which.
#ifdef __EMSCRIPTEN__
#define SKIP_IN_WEBASSEMBLY(why) GTEST_SKIP() << "not under WebAssembly: " why
#else
#define SKIP_IN_WEBASSEMBLY(why) static_cast<void>(0)
#endif
