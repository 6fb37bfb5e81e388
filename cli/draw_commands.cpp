// Commands of numvex-cli over the draw archive and the combination list: import-csv, export-csv,
// draws, gen and filter.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <ostream>
#include <span>

#include "cli/commands.h"
#include "cli/filter_steps.h"
#include "cli/workspace_session.h"
#include "workspace/comb_file.h"
#include "workspace/comb_generation.h"
#include "workspace/comb_steps.h"
#include "workspace/draw_csv.h"

namespace numvex::cli {

std::unique_ptr<TWorkspace> OpenWorkspace(TCliContext& context) {
  auto workspace = std::make_unique<TWorkspace>(context.Host(), context.DataFolder());
  workspace->Archive().Load();
  workspace->Archive().SetDrawsOffset(context.Options().Offset);
  if (context.Options().Sorted) workspace->SetSortedDraws(true, false);
  return workspace;
}

int ExitCode(const TCliContext& context) { return context.ErrorShown() ? 1 : 0; }

namespace {

const std::string& SingleArgument(const std::vector<std::string>& args, const char* what) {
  if (args.size() != 1) throw TUsageError(std::string("expected one argument: ") + what);
  return args.front();
}

int ImportCsvCommand(TCliContext& context, const std::vector<std::string>& args) {
  const std::string& file = SingleArgument(args, "FILE");
  auto workspace = OpenWorkspace(context);
  const int added = workspace->ImportDraws(file);
  context.Out() << "imported: " << added << "\narchive: " << workspace->Archive().Count() << '\n';
  return ExitCode(context);
}

int ExportCsvCommand(TCliContext& context, const std::vector<std::string>& args) {
  const std::string& file = SingleArgument(args, "FILE");
  auto workspace = OpenWorkspace(context);
  workspace->ExportDraws(file);
  context.Out() << "exported: " << workspace->Archive().Count() << '\n';
  return 0;
}

int DrawsCommand(TCliContext& context, const std::vector<std::string>& args) {
  int last = -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--last") throw TUsageError("unknown option \"" + args[i] + "\"");
    last = ParseIntArgument(OptionValue(args, i), "--last", 0, 2147483647);
  }
  auto workspace = OpenWorkspace(context);
  const TDrawsArray& draws = workspace->Archive().Draws();
  const std::size_t skip =
      last < 0 || static_cast<std::size_t>(last) >= draws.size() ? 0 : draws.size() - static_cast<std::size_t>(last);
  for (std::size_t i = skip; i < draws.size(); ++i) context.Out() << DrawCsvLine(draws[i]) << '\n';
  return 0;
}

int GenCommand(TCliContext& context, const std::vector<std::string>& args) {
  auto workspace = OpenWorkspace(context);
  TGenSettings settings = workspace->Generation();
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--mode") {
      settings.Mode = ParseIntArgument(OptionValue(args, i), "--mode", 0, 255);
    } else if (args[i] == "--params") {
      settings.Params = OptionValue(args, i).substr(0, GenParamsMaxLength);
    } else if (args[i] == "--out") {
      out = OptionValue(args, i);
    } else {
      throw TUsageError("unknown option \"" + args[i] + "\"");
    }
  }
  GenerateCombs(workspace->Combs(), true, settings.Mode, settings.Params);
  if (!out.empty()) SaveCombFile(workspace->Combs(), out);
  context.Out() << "combinations: " << workspace->Combs().CombCount() << '\n';
  return 0;
}

// "--exclude-draws N": "[-] Тиражи" with the last N draws before the offset.
class TExcludeDrawsStep : public TFilterStep {
 public:
  explicit TExcludeDrawsStep(int n) : FCount(n) {}
  void Apply(TFilterRun& run) override { ExcludeLastDraws(run.Workspace.Combs(), run.Workspace.Archive(), FCount); }

 private:
  int FCount;
};

std::unique_ptr<TFilterStep> ParseExcludeDraws(const std::vector<std::string>& args, std::size_t& index) {
  return std::make_unique<TExcludeDrawsStep>(ParseIntArgument(OptionValue(args, index), args[index], 0, 2147483647));
}

constexpr TFilterStepKind DrawSteps[] = {
    {.Option = "--exclude-draws", .Usage = "--exclude-draws N", .Parse = &ParseExcludeDraws},
};

// The call of filter: the input, the window length, the steps and the output file.
struct TFilterCall {
  std::string In;
  std::string Out;
  int Length = 0;
  bool LengthGiven = false;
  std::vector<std::unique_ptr<TFilterStep>> Steps;
};

TFilterCall ParseFilterCall(const std::vector<std::string>& args) {
  const std::vector<TFilterStepKind> kinds = FilterStepKinds();
  TFilterCall call;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--in") {
      call.In = OptionValue(args, i);
    } else if (args[i] == "--out") {
      call.Out = OptionValue(args, i);
    } else if (args[i] == "--len") {
      call.Length = ParseIntArgument(OptionValue(args, i), "--len", 1, 2147483647);
      call.LengthGiven = true;
    } else {
      const auto kind =
          std::find_if(kinds.begin(), kinds.end(), [&](const TFilterStepKind& k) { return args[i] == k.Option; });
      if (kind == kinds.end()) throw TUsageError("unknown filter step \"" + args[i] + "\"");
      call.Steps.push_back(kind->Parse(args, i));
    }
  }
  if (call.Steps.empty()) throw TUsageError("filter: at least one step is needed");
  return call;
}

void FillStartingList(TWorkspace& workspace, const std::string& in) {
  if (in.empty()) {
    GenerateCombs(workspace.Combs(), true, workspace.Generation().Mode, workspace.Generation().Params);
  } else {
    LoadCombFile(workspace.Combs(), in);
  }
  workspace.Combs().FilterLog().ClearFilterLog();
}

int FilterCommand(TCliContext& context, const std::vector<std::string>& args) {
  TFilterCall call = ParseFilterCall(args);
  auto workspace = OpenWorkspace(context);
  FillStartingList(*workspace, call.In);
  TFilterRun run{context, *workspace, call.LengthGiven ? call.Length : workspace->ReadLayoutInt("DrawsStatLen", 1000)};
  const TFilterLog& log = workspace->Combs().FilterLog();
  for (const auto& step : call.Steps) {
    step->Apply(run);
    if (context.ErrorShown() || log.RowCount() == 0) return 1;
    const TFilterLogRow& row = log.Rows().back();
    context.Out() << row.Name << '\t' << row.Values << '\t' << row.Count << '\n';
  }
  if (!call.Out.empty()) SaveCombFile(workspace->Combs(), call.Out);
  context.Out() << "combinations: " << workspace->Combs().CombCount() << '\n';
  return 0;
}

constexpr TCliCommand Commands[] = {
    {.Name = "import-csv",
     .Usage = "import-csv FILE",
     .Summary = "import a draw CSV file into the archive",
     .Handler = &ImportCsvCommand},
    {.Name = "export-csv",
     .Usage = "export-csv FILE",
     .Summary = "export the archive as a draw CSV file",
     .Handler = &ExportCsvCommand},
    {.Name = "draws",
     .Usage = "draws [--last N]",
     .Summary = "print the archive, oldest first",
     .Handler = &DrawsCommand},
    {.Name = "gen",
     .Usage = "gen [--mode M] [--params TEXT] [--out FILE]",
     .Summary = "generate the combination list",
     .Handler = &GenCommand},
    {.Name = "filter",
     .Usage = "filter [--in FILE] [--len N] STEP... [--out FILE]",
     .Summary = "apply filter steps (--exclude-draws N, ...) to the combination list",
     .Handler = &FilterCommand},
};

}  // namespace

std::span<const TFilterStepKind> DrawFilterSteps() { return DrawSteps; }

std::span<const TCliCommand> DrawCommands() { return Commands; }

}  // namespace numvex::cli
