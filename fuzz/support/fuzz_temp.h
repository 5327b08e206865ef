#pragma once
// A scratch folder for the harnesses that must go through files: one per process, made on first
// use under $TMPDIR (the fuzz runner points it at a RAM disk) and removed at exit.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace fuzzing {

// The process's folder, created once; `harness` names it for whoever finds one left behind.
const std::filesystem::path& scratchFolder(const char* harness);

// Writes exactly these bytes to `file`, replacing it; throws std::runtime_error when it cannot.
void writeBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

// Empties `folder` without removing it.
void clearFolder(const std::filesystem::path& folder);

}  // namespace fuzzing
