#pragma once
// Taking write permission away in a test that may run as root, which ignores permission bits.
//
// As root, this thread acts meanwhile as the unprivileged user "nobody" through its file-system
// uid and gid (setfsuid: per thread, and root gets its rights back when it ends), so a file or
// folder left root's without write bits for others is read-only to it. As anyone else, the
// permission bits alone do it.
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>

namespace engine::testing_io {

inline constexpr uid_t kNobody = 65534;

class ActingAsNobody {
 public:
  ActingAsNobody() {
    if (geteuid() != 0) return;
    setfsgid(kNobody);
    setfsuid(kNobody);
    active_ = true;
  }
  ~ActingAsNobody() {
    if (!active_) return;
    setfsuid(0);
    setfsgid(0);
  }
  ActingAsNobody(const ActingAsNobody&) = delete;
  ActingAsNobody& operator=(const ActingAsNobody&) = delete;

  // The file-system uid now in force (setfsuid with an invalid id only reports it).
  static uid_t current() { return static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))); }

 private:
  bool active_ = false;
};

// Lets "nobody" reach everything under `folder` (mkdtemp makes it 0700).
inline void openToEveryone(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

}  // namespace engine::testing_io
