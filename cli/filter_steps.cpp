// The table of filter step kinds: one line per group of steps.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/filter_steps.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "cli/commands.h"
#include "cli/workspace_session.h"
#include "workspace/comb_file.h"
#include "workspace/comb_generation.h"
#include "workspace/workspace.h"

namespace numvex::cli {

namespace {

using TStepGroup = std::span<const TFilterStepKind> (*)();

// A new group of steps is one line here (and its function declared in filter_steps.h).
constexpr TStepGroup StepGroups[] = {
    &DrawFilterSteps,
    &StatFilterSteps,
};

}  // namespace

// The common options are tried first, so a command's own reader cannot take --in, --out or --len;
// the own reader comes next, then the step kinds. Steps keep their command-line order, and an
// argument that matches none of these is a usage error.
TFilterCall ParseFilterCall(const std::vector<std::string>& args, const TOptionReader& own) {
  const std::vector<TFilterStepKind> kinds = FilterStepKinds();
  TFilterCall call;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--in") {
      call.In = NonEmptyName(OptionValue(args, i), "--in");
    } else if (args[i] == "--out") {
      call.Out = NonEmptyName(OptionValue(args, i), "--out");
    } else if (args[i] == "--len") {
      call.Length = ParseIntArgument(OptionValue(args, i), "--len", 1, 2147483647);
      call.LengthGiven = true;
    } else if (!own || !own(args, i)) {
      const auto kind =
          std::find_if(kinds.begin(), kinds.end(), [&](const TFilterStepKind& k) { return args[i] == k.Option; });
      if (kind == kinds.end()) throw TUsageError("unknown filter step \"" + args[i] + "\"");
      call.Steps.push_back(kind->Parse(args, i));
    }
  }
  return call;
}

bool RunFilterCall(TCliContext& context, TWorkspace& workspace, const TFilterCall& call) {
  if (call.In.empty()) {
    GenerateCombs(workspace.Combs(), true, workspace.Generation().Mode, workspace.Generation().Params);
  } else {
    LoadCombFile(workspace.Combs(), call.In);
  }
  // The log is cleared after filling, so it holds only the rows of this run's steps.
  workspace.Combs().FilterLog().ClearFilterLog();
  // An error shown while generating or loading stops the run before any step.
  if (context.ErrorShown()) return false;
  // The window is --len when given, else the saved DrawsStatLen layout value, else 1000.
  TFilterRun run{context, workspace, call.LengthGiven ? call.Length : workspace.ReadLayoutInt("DrawsStatLen", 1000)};
  const TFilterLog& log = workspace.Combs().FilterLog();
  std::ostream& summary = SummaryStream(context, call.Out);
  for (const auto& step : call.Steps) {
    const int rowsBefore = log.RowCount();
    step->Apply(run);
    if (context.ErrorShown()) return false;
    // Each step prints its own row; a step that added none would repeat the row before it.
    if (log.RowCount() == rowsBefore) throw std::logic_error("filter: a step added no row to the applied filters");
    const TFilterLogRow& row = log.Rows().back();
    summary << row.Name << '\t' << row.Values << '\t' << row.Count << '\n';
  }
  // The list is written only after every step has succeeded.
  WriteCombinations(context, workspace.Combs(), call.Out);
  return true;
}

// Groups are joined in the order of StepGroups, which decides which kind is found first by option.
std::vector<TFilterStepKind> FilterStepKinds() {
  std::vector<TFilterStepKind> kinds;
  for (TStepGroup group : StepGroups) {
    const auto list = group();
    kinds.insert(kinds.end(), list.begin(), list.end());
  }
  return kinds;
}

}  // namespace numvex::cli
