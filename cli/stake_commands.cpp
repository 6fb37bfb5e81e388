// Commands of numvex-cli over the stakes and the ratings: stakes list, stakes add, stakes add-list,
// stakes check and ratings.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <span>

#include "betting/betting_session.h"
#include "betting/stake_entry.h"
#include "cli/commands.h"
#include "cli/filter_steps.h"
#include "cli/stakes_run.h"
#include "cli/workspace_session.h"
#include "stats/framework/NumvexFilters.h"
#include "support/exclusive_lock.h"
#include "support/text_encoding.h"
#include "workspace/comb_generation.h"

namespace numvex::cli {

namespace {

// Joins the texts with tabs on one line; an empty list prints just the newline.
void PrintTexts(std::ostream& out, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) out << (i > 0 ? "\t" : "") << texts[i];
  out << '\n';
}

// A negative count leaves out the added line, as stakes check does by passing -1.
void PrintCounts(TCliContext& context, TStakesRun& run, int added) {
  if (added >= 0) context.Out() << "added: " << added << '\n';
  context.Out() << "checked: " << run.Stakes().LastChecked() << "\nstakes: " << run.Stakes().Count() << '\n';
}

/// What "stakes add" and "stakes add-list" share: --comment TEXT and --draws N.
struct TStakeOptions {
  // These are the values used when the options are absent: the manual-stake comment and one draw.
  std::string Comment = ManualStakeComment;
  int Draws = 1;

  // Returns true when args[i] was one of its options, with i moved onto the value; false leaves i
  // alone so the caller can try the argument elsewhere. A blank comment is a runtime error, not a
  // usage error, so it ends with exit code 1 and no usage text.
  bool Read(const std::vector<std::string>& args, std::size_t& i) {
    if (args[i] == "--comment") {
      Comment = OptionValue(args, i);
      if (Trim(Comment).empty()) throw std::runtime_error(MissingCommentMessage);
    } else if (args[i] == "--draws") {
      Draws = ParseIntArgument(OptionValue(args, i), "--draws", 1, 65535);
    } else {
      return false;
    }
    return true;
  }
};

int ListCommand(TCliContext& context, const std::vector<std::string>& args) {
  // args[0] is the subcommand name, so any second word is an extra argument.
  if (args.size() > 1) throw TUsageError("stakes list: no arguments expected");
  TStakesRun run(context);
  const TStakesGridModel& grid = run.Betting->Grid();
  std::vector<std::string> texts;
  // The header line fixes the size of texts, which each row then overwrites column by column.
  for (int column = 0; column < TStakesGridModel::ColumnCount; ++column)
    texts.push_back(TStakesGridModel::ColumnHeader(column));
  PrintTexts(context.Out(), texts);
  for (int row = 0; row < run.Stakes().Count(); ++row) {
    for (int column = 0; column < TStakesGridModel::ColumnCount; ++column)
      texts[static_cast<std::size_t>(column)] = grid.CellText(row, column);
    PrintTexts(context.Out(), texts);
  }
  return ExitCode(context);
}

// The list as the desktop program holds it after start-up, for the sample size of the stakes.
void GenerateSavedList(TWorkspace& workspace) {
  GenerateCombs(workspace.Combs(), true, workspace.Generation().Mode, workspace.Generation().Params);
}

int AddCommand(TCliContext& context, const std::vector<std::string>& args) {
  TStakeOptions options;
  std::vector<TNumberSet> stakes;
  // Starts at 1 to skip the word add. Every combination is parsed before the stakes are opened, so
  // one bad combination stops the command before anything is added.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (options.Read(args, i)) continue;
    if (args[i].starts_with("--")) throw TUsageError("stakes add: unknown option \"" + args[i] + "\"");
    const std::optional<TNumberSet> numbers = ParseStakeNumbers(args[i]);
    if (!numbers) throw std::runtime_error(std::string(BadStakeNumbersMessage) + " (" + args[i] + ")");
    stakes.push_back(*numbers);
  }
  if (stakes.empty()) throw TUsageError("stakes add: a combination is missing");
  TStakesRun run(context);
  GenerateSavedList(*run.Workspace);
  // A template record with the manual kind, empty numbers and the comment; the numbers of each
  // stake come from the callback.
  const TStakeRec pattern = run.Stakes().NewStake(TStakeKind::Manual, TNumberSet{}, options.Comment);
  std::size_t next = 0;
  // AddCombStakes asks the callback for combinations until it returns false, and each call copies
  // DrawSize numbers of the next parsed combination. With two combinations, the calls return true,
  // true, false.
  const int added = run.Stakes().AddCombStakes(
      [&](TCombRec& comb) {
        if (next >= stakes.size()) return false;
        std::copy(stakes[next].Items, stakes[next].Items + DrawSize, comb.Nums);
        ++next;
        return true;
      },
      pattern, options.Draws);
  PrintCounts(context, run, added);
  return ExitCode(context);
}

int AddListCommand(TCliContext& context, const std::vector<std::string>& args) {
  TStakeOptions options;
  // The word add-list is dropped before the filter parser sees the arguments.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  const TFilterCall call =
      ParseFilterCall(rest, [&](const std::vector<std::string>& a, std::size_t& i) { return options.Read(a, i); });
  TStakesRun run(context);
  // RunFilterCall also prints one row per step and writes --out when given.
  if (!RunFilterCall(context, *run.Workspace, call)) return 1;
  const TStakeRec pattern = run.Stakes().NewStake(TStakeKind::Manual, TNumberSet{}, options.Comment);
  // Stakes every combination left in the list after the steps.
  const int added = run.Stakes().AddAllStakes(pattern, options.Draws);
  PrintCounts(context, run, added);
  return ExitCode(context);
}

int CheckCommand(TCliContext& context, const std::vector<std::string>& args) {
  if (args.size() > 1) throw TUsageError("stakes check: no arguments expected");
  TStakesRun run(context);
  // Checks the stakes, then prints the counts without an added line.
  run.Stakes().Check();
  PrintCounts(context, run, -1);
  return ExitCode(context);
}

using TSubcommand = int (*)(TCliContext&, const std::vector<std::string>&);

struct TStakesSubcommand {
  const char* Name;
  TSubcommand Handler;
};

constexpr TStakesSubcommand Subcommands[] = {
    {"list", &ListCommand},
    {"add", &AddCommand},
    {"add-list", &AddListCommand},
    {"check", &CheckCommand},
};

int StakesCommand(TCliContext& context, const std::vector<std::string>& args) {
  // The subcommand word stays in args, which each handler then skips or counts.
  if (args.empty()) throw TUsageError("stakes: list, add, add-list or check is missing");
  for (const TStakesSubcommand& sub : Subcommands)
    if (args.front() == sub.Name) return sub.Handler(context, args);
  throw TUsageError("stakes: unknown subcommand \"" + args.front() + "\"");
}

int RatingsCommand(TCliContext& context, const std::vector<std::string>& args) {
  int mode = -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--mode") throw TUsageError("ratings: unknown option \"" + args[i] + "\"");
    // -1 keeps the list's current mode; a repeated --mode keeps its last value.
    mode = ParseIntArgument(OptionValue(args, i), "--mode", 0, 2);
  }
  TStakesRun run(context);
  TRatingsList& list = run.Betting->RatingsList();
  // The mode is set only when it differs from the current one.
  if (mode >= 0 && mode != static_cast<int>(list.EfficiencyMode()))
    list.SetEfficiencyMode(static_cast<TEfficiencyMode>(mode));
  std::vector<std::string> texts;
  for (int column = 0; column < RatingColumnCount; ++column) texts.push_back(TRatingsList::ColumnHeader(column));
  PrintTexts(context.Out(), texts);
  for (int row = 0; row < list.RowCount(); ++row) {
    for (int column = 0; column < RatingColumnCount; ++column)
      texts[static_cast<std::size_t>(column)] = list.CellText(row, column);
    PrintTexts(context.Out(), texts);
  }
  return ExitCode(context);
}

// "stakes" is one command with four forms; each form has its line in the usage text.
constexpr TCliCommand Commands[] = {
    {.Name = "stakes", .Usage = "stakes list", .Summary = "print the stakes grid", .Handler = &StakesCommand},
    {.Name = "stakes",
     .Usage = "stakes add COMB... [--comment TEXT] [--draws N]",
     .Summary = "stake combinations (\"1;2;3;4;5;6\") on the next draw, then check",
     .Handler = &StakesCommand},
    {.Name = "stakes",
     .Usage = "stakes add-list [--in FILE] [--len N] [STEP...] [--comment TEXT] [--draws N]",
     .Summary = "stake the whole list after the filter steps, then check",
     .Handler = &StakesCommand},
    {.Name = "stakes",
     .Usage = "stakes check",
     .Summary = "check the stakes against the archive",
     .Handler = &StakesCommand},
    {.Name = "ratings",
     .Usage = "ratings [--mode 0|1|2]",
     .Summary = "print the ratings with the chance line",
     .Handler = &RatingsCommand},
};

}  // namespace

// The four stakes entries share StakesCommand, which picks the form by its first argument.
std::span<const TCliCommand> StakeCommands() { return Commands; }

}  // namespace numvex::cli
