// The table of filter step kinds: one line per group of steps.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/filter_steps.h"

namespace numvex::cli {

namespace {

using TStepGroup = std::span<const TFilterStepKind> (*)();

// A new group of steps is one line here (and its function declared in filter_steps.h).
constexpr TStepGroup StepGroups[] = {
    &DrawFilterSteps,
    &StatFilterSteps,
};

}  // namespace

std::vector<TFilterStepKind> FilterStepKinds() {
  std::vector<TFilterStepKind> kinds;
  for (TStepGroup group : StepGroups) {
    const auto list = group();
    kinds.insert(kinds.end(), list.begin(), list.end());
  }
  return kinds;
}

}  // namespace numvex::cli
