#pragma once
// What a harness says about an input. A property it holds the code to: when one fails, the
// harness aborts so the fuzzer (or the replay test) reports the input that broke it. A refusal
// (the normal exception for bad content) is expected and stays quiet, unless LH_FUZZ_VERBOSE
// is set: then it is printed, which is how a seed is checked to get past the first error.
#include <cstdio>
#include <cstdlib>
#include <exception>

#define LH_FUZZ_CHECK(condition, message)                                                \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: %s (%s)\n", __FILE__, __LINE__, message, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

namespace fuzzing {

inline void noteRefused(const std::exception& e) {
  static const bool verbose = std::getenv("LH_FUZZ_VERBOSE") != nullptr;
  if (verbose) std::fprintf(stderr, "refused: %s\n", e.what());
}

}  // namespace fuzzing
