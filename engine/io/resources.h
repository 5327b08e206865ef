#pragma once
// Text and binary resources by relative path, like "My/lang", read from <content>/resources/.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A resource path that would leave the resources folder, or a file that exists but cannot be
// read. Thrown rather than answered with nullopt: a missing resource is something callers
// handle, an escape attempt is a content bug that must not pass quietly.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one way a loader finds a content file by name: `folder`/`name``extension` (a sound, a
// texture, a prefab, a resource). nullopt when there is no such regular file. Throws
// ResourceError when `name` is not plain names joined by '/' (see Resources::isSafePath), or
// when the file, through symbolic links (a linked file, a linked folder, a chain of links),
// really lies outside `folder`. A link that stays inside is followed. `what` names the kind of
// file in the message ("sound", "texture").
std::optional<std::filesystem::path> contentFile(const std::filesystem::path& folder, std::string_view name,
                                                 std::string_view extension, std::string_view what);

class Resources {
 public:
  explicit Resources(std::filesystem::path contentRoot);

  // The file "<content>/resources/<path>", else "<path>.txt"; nullopt when neither is a file.
  // Bytes come back exactly as stored: no newline or encoding changes (a trailing CR is kept).
  // Throws ResourceError for a path that isSafePath refuses, or whose file (through symlinks)
  // lies outside the resources folder.
  std::optional<std::string> loadText(std::string_view path) const;
  std::optional<std::vector<std::uint8_t>> loadBinary(std::string_view path) const;

  // One path element: not empty, not "." or "..", no '/', '\\', NUL or other control
  // characters. The scene manager checks scene names with it.
  static bool isSafeName(std::string_view name);
  // Safe names joined by single '/': relative, with no way up.
  static bool isSafePath(std::string_view path);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::optional<std::filesystem::path> locate(std::string_view path) const;

  std::filesystem::path folder_;
};

}  // namespace engine
