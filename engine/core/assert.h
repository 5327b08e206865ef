#pragma once
// LH_ASSERT(condition, message): an invariant of the code itself, never of content or input (those
// are reported, see World::reportError). Live in debug and sanitizer builds, where a broken one
// stops the program at once with file, line and message; compiled out of release builds, where
// the condition is not evaluated. Define LH_ASSERTS to keep it live in an optimised build.
#include <cstdio>
#include <cstdlib>

#if !defined(NDEBUG) || defined(LH_ASSERTS)
#define LH_ASSERTS_LIVE 1
#define LH_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::engine::assertFailed(#condition, message, __FILE__, __LINE__))
#else
#define LH_ASSERTS_LIVE 0
// Unevaluated, but still compiled: a variable used only here is not "unused", and a typo fails.
#define LH_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif

namespace engine {

[[noreturn]] inline void assertFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
