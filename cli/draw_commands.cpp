// Commands of numvex-cli over the draw archive and the combination list: import-csv, export-csv,
// draws, gen and filter.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>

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
  // Unreadable settings or layout files are told and the command goes on with the defaults.
  for (const auto& problem : {workspace->SettingsReadError(), workspace->LayoutReadError()})
    if (problem) context.Err() << TerminalLines(*problem) << '\n';
  workspace->Archive().Load();
  workspace->Archive().SetDrawsOffset(context.Options().Offset);
  if (context.Options().Sorted) workspace->SetSortedDraws(true, false);
  return workspace;
}

int ExitCode(const TCliContext& context) { return context.ErrorShown() ? 1 : 0; }

namespace {

const std::string& SingleFileArgument(const std::vector<std::string>& args) {
  if (args.size() != 1) throw TUsageError("expected one argument: FILE");
  return NonEmptyName(args.front(), "FILE");
}

bool IsStandardOutput(const std::string& file) { return file == StandardOutputName; }

// Where the counts go: standard output, unless the result itself goes there.
std::ostream& SummaryStream(TCliContext& context, const std::string& resultFile) {
  return IsStandardOutput(resultFile) ? context.Err() : context.Out();
}

// A result that goes to standard output; a reader that went away is a failure of the command.
void WriteStandardOutput(TCliContext& context, std::string_view text) {
  context.Out().write(text.data(), static_cast<std::streamsize>(text.size()));
  context.Out().flush();
  if (!context.Out()) throw std::runtime_error("numvex-cli: standard output could not be written");
}

// Writes the combination list to the file or, for "-", to standard output; false after a
// reported failure.
bool WriteCombinations(TCliContext& context, const TCombList& combs, const std::string& file) {
  if (file.empty()) return true;
  if (!IsStandardOutput(file)) return SaveCombFile(combs, file);
  WriteStandardOutput(context, CombFileText(combs.Data(), combs.CombCount()));
  return true;
}

int ImportCsvCommand(TCliContext& context, const std::vector<std::string>& args) {
  const std::string& file = SingleFileArgument(args);
  context.LockDataFolder();
  auto workspace = OpenWorkspace(context);
  const int added = workspace->ImportDraws(file);
  // Counts only once the archive is saved.
  if (added < 0) return 1;
  context.Out() << "imported: " << added << "\narchive: " << workspace->Archive().Count() << '\n';
  return ExitCode(context);
}

int ExportCsvCommand(TCliContext& context, const std::vector<std::string>& args) {
  const std::string& file = SingleFileArgument(args);
  auto workspace = OpenWorkspace(context);
  if (IsStandardOutput(file)) {
    WriteStandardOutput(context, DrawsCsvText(workspace->Archive().Draws()));
  } else if (!workspace->ExportDraws(file)) {
    return 1;
  }
  SummaryStream(context, file) << "exported: " << workspace->Archive().Count() << '\n';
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
  std::optional<int> mode;
  std::optional<std::string> params;
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--mode") {
      mode = ParseIntArgument(OptionValue(args, i), "--mode", 0, 255);
    } else if (args[i] == "--params") {
      params = OptionValue(args, i).substr(0, GenParamsMaxLength);
    } else if (args[i] == "--out") {
      out = NonEmptyName(OptionValue(args, i), "--out");
    } else {
      throw TUsageError("unknown option \"" + args[i] + "\"");
    }
  }
  if (params && mode == static_cast<int>(TGenMode::FromFile)) NonEmptyName(*params, "--params (the file of mode 4)");
  auto workspace = OpenWorkspace(context);
  const TGenSettings settings{mode.value_or(workspace->Generation().Mode),
                              params.value_or(workspace->Generation().Params)};
  GenerateCombs(workspace->Combs(), true, settings.Mode, settings.Params);
  if (context.ErrorShown()) return 1;
  if (!WriteCombinations(context, workspace->Combs(), out)) return 1;
  SummaryStream(context, out) << "combinations: " << workspace->Combs().CombCount() << '\n';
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
      call.In = NonEmptyName(OptionValue(args, i), "--in");
    } else if (args[i] == "--out") {
      call.Out = NonEmptyName(OptionValue(args, i), "--out");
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
  if (context.ErrorShown()) return 1;
  TFilterRun run{context, *workspace, call.LengthGiven ? call.Length : workspace->ReadLayoutInt("DrawsStatLen", 1000)};
  const TFilterLog& log = workspace->Combs().FilterLog();
  std::ostream& summary = SummaryStream(context, call.Out);
  for (const auto& step : call.Steps) {
    const int rowsBefore = log.RowCount();
    step->Apply(run);
    if (context.ErrorShown()) return 1;
    // Each step prints its own row; a step that added none would repeat the row before it.
    if (log.RowCount() == rowsBefore) throw std::logic_error("filter: a step added no row to the applied filters");
    const TFilterLogRow& row = log.Rows().back();
    summary << row.Name << '\t' << row.Values << '\t' << row.Count << '\n';
  }
  if (!WriteCombinations(context, workspace->Combs(), call.Out)) return 1;
  summary << "combinations: " << workspace->Combs().CombCount() << '\n';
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
