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

// Builds the workspace over the host and data folder, loads the archive, and only then applies the
// global --offset and, when given, --sorted to the loaded draws. Every command in this file opens
// its workspace here.
std::unique_ptr<TWorkspace> OpenWorkspace(TCliContext& context) {
  auto workspace = std::make_unique<TWorkspace>(context.Host(), context.DataFolder());
  // A run never undoes: its steps reduce the list in place and the undo copy is never allocated.
  workspace->Combs().SetKeepsUndo(false);
  // Unreadable settings or layout files are told and the command goes on with the defaults.
  for (const auto& problem : {workspace->SettingsReadError(), workspace->LayoutReadError()})
    if (problem) context.Err() << TerminalLines(*problem) << '\n';
  workspace->Archive().Load();
  workspace->Archive().SetDrawsOffset(context.Options().Offset);
  // Without --sorted, the sort setting is left as the workspace set it.
  if (context.Options().Sorted) workspace->SetSortedDraws(true, false);
  return workspace;
}

// Returns 1 once anything has been reported through the context as an error, even if the command
// ran to its end; otherwise returns 0.
int ExitCode(const TCliContext& context) { return context.ErrorShown() ? 1 : 0; }

bool IsStandardOutput(const std::string& file) { return file == StandardOutputName; }

// When the result itself goes to standard output, the counts go to standard error, so a pipe
// receives only the data. For a file, or for no output at all, they go to standard output.
std::ostream& SummaryStream(TCliContext& context, const std::string& resultFile) {
  return IsStandardOutput(resultFile) ? context.Err() : context.Out();
}

// Flushes after writing and checks the stream, so a closed pipe shows up here as an exception that
// main reports with exit code 1. With empty text it only flushes and checks.
void WriteStandardOutput(TCliContext& context, std::string_view text) {
  context.Out().write(text.data(), static_cast<std::streamsize>(text.size()));
  context.Out().flush();
  if (!context.Out()) throw std::runtime_error("numvex-cli: standard output could not be written");
}

// An empty name writes nothing. For standard output, the blocks are written as the writer hands
// them over, without checking each one; the final empty write flushes and reports any failure
// once.
void WriteCombinations(TCliContext& context, const TCombList& combs, const std::string& file) {
  if (file.empty()) return;
  if (IsStandardOutput(file)) {
    WriteCombFileBlocks(combs.Data(), combs.CombCount(), [&](std::string_view block) {
      context.Out().write(block.data(), static_cast<std::streamsize>(block.size()));
    });
    WriteStandardOutput(context, {});
  } else {
    SaveCombFile(combs, file);
  }
}

namespace {

// Accepts exactly one argument, and it must be a non-empty name.
const std::string& SingleFileArgument(const std::vector<std::string>& args) {
  if (args.size() != 1) throw TUsageError("expected one argument: FILE");
  return NonEmptyName(args.front(), "FILE");
}

int ImportCsvCommand(TCliContext& context, const std::vector<std::string>& args) {
  const std::string& file = SingleFileArgument(args);
  // The folder is locked before the workspace opens, as the import adds draws to the archive; the
  // reading commands here take no lock.
  context.LockDataFolder();
  auto workspace = OpenWorkspace(context);
  const int added = workspace->ImportDraws(file);
  context.Out() << "imported: " << added << "\narchive: " << workspace->Archive().Count() << '\n';
  return ExitCode(context);
}

int ExportCsvCommand(TCliContext& context, const std::vector<std::string>& args) {
  const std::string& file = SingleFileArgument(args);
  auto workspace = OpenWorkspace(context);
  // With standard output, the CSV text goes there in one write and the count goes to standard
  // error.
  if (IsStandardOutput(file)) {
    WriteStandardOutput(context, DrawsCsvText(workspace->Archive().Draws()));
  } else {
    workspace->ExportDraws(file);
  }
  SummaryStream(context, file) << "exported: " << workspace->Archive().Count() << '\n';
  return 0;
}

int DrawsCommand(TCliContext& context, const std::vector<std::string>& args) {
  // -1 means no --last was given; when the option repeats, the last value wins.
  int last = -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--last") throw TUsageError("unknown option \"" + args[i] + "\"");
    last = ParseIntArgument(OptionValue(args, i), "--last", 0, 2147483647);
  }
  auto workspace = OpenWorkspace(context);
  const TDrawsArray& draws = workspace->Archive().Draws();
  // Example with 100 draws: --last 10 skips 90 and prints the last 10; --last 0 skips all 100;
  // --last 150, or no option, skips none.
  const std::size_t skip =
      last < 0 || static_cast<std::size_t>(last) >= draws.size() ? 0 : draws.size() - static_cast<std::size_t>(last);
  for (std::size_t i = skip; i < draws.size(); ++i) context.Out() << DrawCsvLine(draws[i]) << '\n';
  return 0;
}

int GenCommand(TCliContext& context, const std::vector<std::string>& args) {
  // Options left unset fall back to the saved generation settings of the workspace.
  std::optional<int> mode;
  std::optional<std::string> params;
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--mode") {
      mode = ParseIntArgument(OptionValue(args, i), "--mode", 0, 255);
    } else if (args[i] == "--params") {
      // Longer text is cut to GenParamsMaxLength characters rather than refused.
      params = OptionValue(args, i).substr(0, GenParamsMaxLength);
    } else if (args[i] == "--out") {
      out = NonEmptyName(OptionValue(args, i), "--out");
    } else {
      throw TUsageError("unknown option \"" + args[i] + "\"");
    }
  }
  // The params text must be non-empty only when --params is given and --mode itself names the
  // from-file mode; a from-file mode read from the settings is not checked here.
  if (params && mode == static_cast<int>(TGenMode::FromFile)) NonEmptyName(*params, "--params (the file of mode 4)");
  auto workspace = OpenWorkspace(context);
  const TGenSettings settings{mode.value_or(workspace->Generation().Mode),
                              params.value_or(workspace->Generation().Params)};
  GenerateCombs(workspace->Combs(), true, settings.Mode, settings.Params);
  // An error shown during generation ends the command before anything is written.
  if (context.ErrorShown()) return 1;
  WriteCombinations(context, workspace->Combs(), out);
  SummaryStream(context, out) << "combinations: " << workspace->Combs().CombCount() << '\n';
  return 0;
}

// "--exclude-draws N": "[-] Тиражи" with the last N draws before the offset.
class TExcludeDrawsStep : public TFilterStep {
 public:
  // The count is the N of --exclude-draws; this step does not use the run's window length.
  explicit TExcludeDrawsStep(int n) : FCount(n) {}
  void Apply(TFilterRun& run) override { ExcludeLastDraws(run.Workspace.Combs(), run.Workspace.Archive(), FCount); }

 private:
  int FCount;
};

// args[index] is the option itself and names the value in error messages; OptionValue moves index
// onto the value.
std::unique_ptr<TFilterStep> ParseExcludeDraws(const std::vector<std::string>& args, std::size_t& index) {
  return std::make_unique<TExcludeDrawsStep>(ParseIntArgument(OptionValue(args, index), args[index], 0, 2147483647));
}

// Reaches the filter command through DrawFilterSteps and the group table in filter_steps.cpp.
constexpr TFilterStepKind DrawSteps[] = {
    {.Option = "--exclude-draws", .Usage = "--exclude-draws N", .Parse = &ParseExcludeDraws},
};

// The filter command has no options of its own, so the call is parsed without a reader. At least
// one step is required here, unlike stakes add-list.
int FilterCommand(TCliContext& context, const std::vector<std::string>& args) {
  const TFilterCall call = ParseFilterCall(args);
  if (call.Steps.empty()) throw TUsageError("filter: at least one step is needed");
  auto workspace = OpenWorkspace(context);
  // RunFilterCall prints one row per step and writes --out; a false result means an error was
  // already shown.
  if (!RunFilterCall(context, *workspace, call)) return 1;
  SummaryStream(context, call.Out) << "combinations: " << workspace->Combs().CombCount() << '\n';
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
