/*
 * Gives the harnesses that need real files one private folder per process, with helpers to fill
 * and empty it. A function-local static owns the folder, so it lives until normal exit.
 */
#include "fuzz/support/fuzz_temp.h"

#include <stdlib.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace fuzzing {

namespace {

struct Scratch {
  explicit Scratch(const char* harness) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("lh-fuzz-") + harness + "-XXXXXX")).string();
    // mkdtemp fills in the X's in place, so the path is taken only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path = pattern;
  }
  // An abort from LH_FUZZ_CHECK skips this, so the folder then stays behind.
  ~Scratch() {
    std::error_code ignored;  // at exit there is no one left to tell
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& scratchFolder(const char* harness) {
  // Only the first call's name counts; later calls get the same folder.
  static Scratch scratch(harness);
  return scratch.path;
}

void writeBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void clearFolder(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
}

}  // namespace fuzzing
