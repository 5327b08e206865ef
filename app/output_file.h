#pragma once
// Files a run writes when it is done (--map, --screenshot, a script's screenshot lines). The
// target is checked before the run starts, so a typo in the path costs no run; a write that
// still fails says why. Both throw BadInput: the user can fix the path.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// `what` names the file in messages ("--map"). The folder must exist and the file must be
// writable; the check leaves no file behind where there was none.
void checkOutputFile(const std::string& what, const std::filesystem::path& file);
void writeOutputFile(const std::string& what, const std::filesystem::path& file,
                     const std::vector<std::uint8_t>& bytes);

}  // namespace app
