#pragma once
#include <stdexcept>

namespace zandrel {

// A failure of a command step, reported by run commands as
// "There was an error!" + CR LF + what().
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zandrel
