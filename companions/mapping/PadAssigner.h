#pragma once
#include <array>
#include <vector>

#include "PadMapping.h"
#include "padinput/AssignPads.h"

namespace zandrel::companion {

// Which device plays each profile pad, kept up to date as pads come and go
// (by the rules of AssignPads), with what the companion shows of each.
class PadAssigner {
  public:
    explicit PadAssigner(PadAssignment rules) : rules_(std::move(rules)) {}

    // The devices connected now, in the order they were plugged in. Returns
    // the profile pads whose device changed and that had one before: their
    // buttons' keys must go up.
    std::vector<Pad> Update(const std::vector<PadDevice>& devices);
    // The profile pad `device` plays, if any.
    std::optional<Pad> PadOf(int device) const;
    const std::array<PadStatus, 3>& Status() const { return status_; }

  private:
    const PadAssignment rules_;
    AssignmentState state_;
    std::array<PadStatus, 3> status_{};
};

}  // namespace zandrel::companion
