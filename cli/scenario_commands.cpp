// Commands of numvex-cli over scenario files: run (a forecast) and backtest.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <memory>
#include <ostream>
#include <span>
#include <stdexcept>

#include "betting/betting_session.h"
#include "betting/scenario/scenario.h"
#include "betting/scenario/scenario_run.h"
#include "cli/commands.h"
#include "cli/workspace_session.h"
#include "core/draw_helpers.h"
#include "stats/framework/statistics_session.h"
#include "support/exclusive_lock.h"
#include "support/format.h"

namespace numvex::cli {

namespace {

/// The desktop program's state for a scenario run: the data folder locked, the workspace with the
/// saved generation's list, the statistics session and the stakes.
struct TScenarioCliRun {
  // Members start in declaration order: the lock first, then the workspace, then the statistics
  // built over it. The betting session is started with the held lock, and a failed start throws
  // the exclusive-access message before the runner is made.
  explicit TScenarioCliRun(TCliContext& context)
      : Lock(context.LockDataFolder()), Workspace(OpenWorkspace(context)), Stats(*Workspace) {
    Stats.Setup();
    Stats.SetCompare(context.Options().Compare);
    Betting = std::make_unique<TBettingSession>(*Workspace, Stats.Registry());
    if (!Betting->Start(Lock)) throw std::runtime_error(ExclusiveAccessMessage);
    Runner = std::make_unique<TScenarioRunner>(*Workspace, Stats, *Betting);
  }
  // The runner, built over the betting session, is released before the session shuts down.
  ~TScenarioCliRun() {
    Runner.reset();
    if (Betting) Betting->Shutdown();
  }
  // Copies are deleted because the struct holds the lock by reference and owns the sessions.
  TScenarioCliRun(const TScenarioCliRun&) = delete;
  TScenarioCliRun& operator=(const TScenarioCliRun&) = delete;

  // Refers to the lock the context took; this struct does not release it.
  TExclusiveLock& Lock;
  std::unique_ptr<TWorkspace> Workspace;
  // Declared after Workspace because the initializer list builds it from that workspace.
  TStatisticsSession Stats;
  std::unique_ptr<TBettingSession> Betting;
  std::unique_ptr<TScenarioRunner> Runner;
};

/// FILE.lsc, --draws K (backtest only), --log (the journal file), --summary-only (backtest: no journal lines).
struct TScenarioCall {
  std::string File;
  int Draws = 0;
  bool Log = false;
  bool SummaryOnly = false;
};

// With backtest false, --draws and --summary-only fall through to the unexpected-argument error.
// Exactly one bare word is taken as the file.
TScenarioCall ParseCall(const std::vector<std::string>& args, bool backtest) {
  TScenarioCall call;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (backtest && args[i] == "--draws") {
      call.Draws = ParseIntArgument(OptionValue(args, i), "--draws", 1, 1000000);
    } else if (args[i] == "--log") {
      call.Log = true;
    } else if (backtest && args[i] == "--summary-only") {
      call.SummaryOnly = true;
    } else if (args[i].starts_with("--") || !call.File.empty()) {
      throw TUsageError("unexpected argument \"" + args[i] + "\"");
    } else {
      call.File = NonEmptyName(args[i], "FILE.lsc");
    }
  }
  if (call.File.empty()) throw TUsageError("the scenario file is missing");
  // Draws stays 0 only when --draws was not given, since its range starts at 1.
  if (backtest && call.Draws == 0) throw TUsageError("backtest: --draws K is missing");
  return call;
}

// Called before the run struct is built, so an unreadable scenario fails before the data folder is
// locked.
std::vector<std::string> ReadScenario(const std::string& file) {
  TScenario scenario;
  scenario.Load(file, false);
  return scenario.Lines();
}

/// Ends the command as the run ended: its error on standard error and exit code 1.
int RunResult(TCliContext& context, const TRunSummary& summary) {
  // The error is thrown so that main prints it and ends with exit code 1.
  if (!summary.Error.empty()) throw std::runtime_error(TerminalLines(summary.Error));
  return ExitCode(context);
}

int RunCommand(TCliContext& context, const std::vector<std::string>& args) {
  const TScenarioCall call = ParseCall(args, false);
  const std::vector<std::string> lines = ReadScenario(call.File);
  TScenarioCliRun run(context);
  run.Runner->Log().SetFileEnabled(call.Log);
  // Stakes already in the file are counted first, so only those appended by this forecast are
  // printed, and of those only the scenario kind.
  const int first = run.Betting->Stakes().Count();
  const TRunSummary summary = run.Runner->RunForecast(lines);
  TStakesFile& file = run.Betting->Stakes().File();
  for (int i = first; i < file.Count(); ++i) {
    const TStakeRec rec = file.Read(i);
    if (rec.Kind != static_cast<std::uint8_t>(TStakeKind::Scenario)) continue;
    context.Out() << rec.DrawNumber << '\t' << StakeNumsToText(rec.Numbers, ";") << '\t' << rec.Comment.Str() << '\n';
  }
  return RunResult(context, summary);
}

// Rounds to the nearest whole money unit, with halves going away from zero: -12.5 becomes -13.
std::string SignedMoney(long double amount) { return MoneyText(static_cast<TMoney>(std::llround(amount))); }

int BacktestCommand(TCliContext& context, const std::vector<std::string>& args) {
  const TScenarioCall call = ParseCall(args, true);
  const std::vector<std::string> lines = ReadScenario(call.File);
  TScenarioCliRun run(context);
  const int draws = static_cast<int>(run.Workspace->Archive().Draws().size());
  // TestCountValid decides the accepted range; the message names 1..draws-1, for example 1..199
  // for 200 draws.
  if (!TScenarioRunner::TestCountValid(call.Draws, draws))
    throw TUsageError("backtest: --draws must be 1.." + std::to_string(draws - 1));
  run.Runner->Log().SetFileEnabled(call.Log);
  std::ostream& out = context.Out();
  // Without --summary-only, each journal line is printed as it is logged. The listener captures
  // the stream by reference, and the stream outlives the run.
  if (!call.SummaryOnly) run.Runner->Log().SetListener([&](const std::string& line) { out << line << '\n'; });
  const TRunSummary summary = run.Runner->RunTest(lines, call.Draws);
  // The summary follows the journal lines once the test has finished.
  out << "passes: " << summary.Passes << "\nstakes: " << summary.StakesAdded << "\nchecked: " << summary.StakesChecked
      << "\nmatches:";
  for (int count : summary.Histogram) out << ' ' << count;
  out << "\nexpected matches:";
  for (long double expected : summary.ExpectedHistogram) out << ' ' << FloatText(expected, 2);
  out << "\nprizes: " << MoneyText(summary.Prizes) << "\ncost: " << MoneyText(summary.Cost)
      << "\nprofit: " << MoneyText(summary.Profit) << "\nexpected prizes: " << SignedMoney(summary.ExpectedPrizes)
      << "\nexpected profit: " << SignedMoney(summary.ExpectedProfit) << '\n';
  return RunResult(context, summary);
}

constexpr TCliCommand Commands[] = {
    {.Name = "run",
     .Usage = "run FILE.lsc [--log]",
     .Summary = "run a scenario as a forecast for the next draw; print the stakes made",
     .Handler = &RunCommand},
    {.Name = "backtest",
     .Usage = "backtest FILE.lsc --draws K [--log] [--summary-only]",
     .Summary = "replay a scenario over the last K draws; print the journal and the summary",
     .Handler = &BacktestCommand},
};

}  // namespace

std::span<const TCliCommand> ScenarioCommands() { return Commands; }

}  // namespace numvex::cli
