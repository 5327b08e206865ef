#include "app/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "app/bad_input.h"

namespace app {

namespace {

[[noreturn]] void refuse(const std::string& what, const std::filesystem::path& file, const std::string& reason) {
  throw BadInput("cannot write the " + what + " file '" + file.string() + "': " + reason);
}

std::string lastSystemError() { return std::strerror(errno); }

}  // namespace

void checkOutputFile(const std::string& what, const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(file, ec)) refuse(what, file, "it is a folder");
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::exists(folder, ec)) refuse(what, file, "the folder '" + folder.string() + "' does not exist");
  if (!fs::is_directory(folder, ec)) refuse(what, file, "'" + folder.string() + "' is not a folder");
  const bool existed = fs::exists(file, ec);
  // Opening to append proves the file can be written without touching what it holds.
  std::FILE* probe = std::fopen(file.c_str(), "ab");
  if (!probe) refuse(what, file, lastSystemError());
  std::fclose(probe);
  if (!existed) fs::remove(file, ec);
}

void writeOutputFile(const std::string& what, const std::filesystem::path& file,
                     const std::vector<std::uint8_t>& bytes) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) refuse(what, file, lastSystemError());
  // A full disk shows at the write or only when the buffer goes out at the close.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
  const std::string reason = written ? std::string() : lastSystemError();
  if (std::fclose(out) != 0 && written) refuse(what, file, lastSystemError());
  if (!written) refuse(what, file, reason);
}

}  // namespace app
