#pragma once
// The error every mode turns into exit code 2: something the user can fix (arguments, content,
// a script, a file to write).
#include <functional>
#include <stdexcept>
#include <string>

namespace app {

struct BadInput : std::runtime_error {
  explicit BadInput(const std::string& what) : std::runtime_error(what) {}
};

// Runs fn, turning BadInput into exit code 2 with the message on stderr.
int exitCodeOf(const std::function<int()>& fn);

}  // namespace app
