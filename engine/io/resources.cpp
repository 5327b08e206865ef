/*
 * Finds content files by relative name and reads them whole. contentFile() works in two stages: it
 * refuses a bad name before touching the disk, then resolves symbolic links and compares the real
 * path with the real folder. Resources adds the ".txt" fallback and the reading on top.
 */
#include "engine/io/resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {
namespace fs = std::filesystem;

namespace {

// For messages: a refused path may hold NULs or line breaks.
std::string printable(std::string_view path) {
  std::string out(path);
  std::replace_if(
      out.begin(), out.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
  return out;
}

// Compares whole path elements, so /c/res2/a is not inside /c/res although the text begins the
// same. The folder itself does not count as inside. Both paths must be canonical, or ".." and
// links would mislead the comparison.
bool isInside(const fs::path& file, const fs::path& folder) {
  const auto [folderEnd, fileRest] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return folderEnd == folder.end() && fileRest != file.end();
}

template <class Bytes>
Bytes readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A failed open sets failbit but not eofbit, so it throws here instead of returning empty bytes.
  if (!in && !in.eof()) throw ResourceError("cannot read resource file " + file.string());
  return bytes;
}

}  // namespace

Resources::Resources(fs::path contentRoot) : folder_(std::move(contentRoot) / "resources") {}

bool Resources::isSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // unsigned char lets the bytes of UTF-8 letters through; as negative chars they would fall under
  // the 0x20 test.
  return std::none_of(name.begin(), name.end(),
                      [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; });
}

// An empty element fails isSafeName(), which rules out "/a", "a//b" and "a/".
bool Resources::isSafePath(std::string_view path) {
  for (;;) {
    const size_t slash = path.find('/');
    if (!isSafeName(path.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

std::optional<fs::path> contentFile(const fs::path& folder, std::string_view name, std::string_view extension,
                                    std::string_view what) {
  if (!Resources::isSafePath(name))
    throw ResourceError("refused " + std::string(what) + " '" + printable(name) +
                        "': a name must be relative, made of plain names joined by '/'");
  std::error_code ec;
  const fs::path root = fs::canonical(folder, ec);
  if (ec) return std::nullopt;  // no such folder: nothing to find
  const fs::path candidate = folder / (std::string(name) + std::string(extension));
  if (!fs::is_regular_file(candidate, ec)) return std::nullopt;
  const fs::path real = fs::canonical(candidate, ec);
  if (ec) return std::nullopt;
  if (!isInside(real, root))
    throw ResourceError("refused " + std::string(what) + " '" + std::string(name) + "': " + candidate.string() +
                        " leads to " + real.string() + ", outside " + root.string());
  return real;
}

std::optional<fs::path> Resources::locate(std::string_view path) const {
  // The exact name wins over the one with ".txt". A refusal throws at once, without trying the
  // second.
  for (std::string_view extension : {"", ".txt"})
    if (auto file = contentFile(folder_, path, extension, "resource")) return file;
  return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
  const auto file = locate(path);
  if (!file) return std::nullopt;
  return readAll<std::string>(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::loadBinary(std::string_view path) const {
  const auto file = locate(path);
  if (!file) return std::nullopt;
  return readAll<std::vector<std::uint8_t>>(*file);
}

}  // namespace engine
