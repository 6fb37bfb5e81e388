// The steps of the "filter" command: each step is an object that reduces the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace numvex {
class TWorkspace;
}

namespace numvex::cli {

class TCliContext;

/// What every step of one call shares: the workspace with its one combination list and the
/// analysis window of --len draws.
struct TFilterRun {
  TCliContext& Context;
  TWorkspace& Workspace;
  int WindowLength = 1000;
};

/// One step of the filter command; it adds one row to the applied-filters list.
class TFilterStep {
 public:
  virtual ~TFilterStep() = default;
  /// Reduces the list; errors are thrown (the command prints them and ends with 1).
  virtual void Apply(TFilterRun& run) = 0;
};

/// Reads a step from the arguments at index (args[index] is the step's option); index ends on the
/// step's last argument. TUsageError for missing or malformed arguments.
using TFilterStepParser = std::unique_ptr<TFilterStep> (*)(const std::vector<std::string>& args, std::size_t& index);

/// One kind of step, chosen by its option.
struct TFilterStepKind {
  const char* Option;  ///< e.g. "--exclude-draws"
  const char* Usage;   ///< e.g. "--exclude-draws N"
  TFilterStepParser Parse;
};

/// The call of a command that filters the list: the input, the window length, the steps and the
/// output file.
struct TFilterCall {
  std::string In;
  std::string Out;
  int Length = 0;
  bool LengthGiven = false;
  std::vector<std::unique_ptr<TFilterStep>> Steps;
};

/// Reads a command's own option at args[index] (index ends on its last argument); false when the
/// argument is none of its options.
using TOptionReader = std::function<bool(const std::vector<std::string>& args, std::size_t& index)>;

/// Reads --in, --out, --len and the steps; own reads the command's other options. TUsageError for
/// anything else.
TFilterCall ParseFilterCall(const std::vector<std::string>& args, const TOptionReader& own = {});

/// Fills the list from --in or the saved generation settings, applies the steps in order and prints
/// the applied-filters row of each (caption, values, combinations left), then saves --out. False when
/// something failed (the error was printed).
bool RunFilterCall(TCliContext& context, TWorkspace& workspace, const TFilterCall& call);

/// Every kind of step, gathered from the groups listed in filter_steps.cpp.
std::vector<TFilterStepKind> FilterStepKinds();

/// The steps that the draw archive gives ("--exclude-draws N").
std::span<const TFilterStepKind> DrawFilterSteps();

/// The steps that the statistics give ("--keep CODE VALUES", "--remove CODE VALUES").
std::span<const TFilterStepKind> StatFilterSteps();

}  // namespace numvex::cli
