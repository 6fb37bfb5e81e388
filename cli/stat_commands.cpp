// Commands of numvex-cli over the statistics: methods, stats, prefetch, and the filter steps
// --keep and --remove.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <span>
#include <stdexcept>

#include "cli/commands.h"
#include "cli/filter_steps.h"
#include "cli/workspace_session.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/statistics_session.h"
#include "support/format.h"

namespace numvex::cli {

namespace {

/// The method of a code; a wrong call when no method has it.
const TStatMethod& MethodOf(const TStatList& list, const std::string& code) {
  const TStatMethod* method = list.Find(code);
  if (method == nullptr) throw TUsageError("unknown method \"" + code + "\"");
  return *method;
}

/// The registry of the data folder, as the desktop program sets it up.
struct TStatsRun {
  // Workspace is declared before Session, so it is opened first and Session can be built over it;
  // Setup runs before any command reads the registry.
  explicit TStatsRun(TCliContext& context) : Workspace(OpenWorkspace(context)), Session(*Workspace) { Session.Setup(); }
  // A positive length from the command wins; otherwise the layout's "DrawsStatLen" is used, or
  // 1000 when the layout has none. StatsCommand passes 0 when --len is absent.
  int StatLength(int given) const { return given > 0 ? given : Workspace->ReadLayoutInt("DrawsStatLen", 1000); }

  std::unique_ptr<TWorkspace> Workspace;
  TStatisticsSession Session;
};

int MethodsCommand(TCliContext& context, const std::vector<std::string>& args) {
  // Each registered method prints one tab-separated line: code, group number, flag letters and
  // full caption.
  if (!args.empty()) throw TUsageError("methods: no arguments expected");
  TStatsRun run(context);
  const TStatList& list = run.Session.Registry();
  for (int i = 0; i < list.Count(); ++i) {
    const TStatMethod& method = list.Item(i);
    context.Out() << method.Code() << '\t' << GroupNumber(method.StatClass.Group) << '\t'
                  << FlagLetters(method.StatClass.AllFlags()) << '\t' << run.Session.Preferences().FullCaption(method)
                  << '\n';
  }
  return 0;
}

void PrintLine(std::ostream& out, const std::array<std::string, StatColumnCount>& texts) {
  // The tab goes before every text but the first, so a line never ends with a tab.
  for (std::size_t c = 0; c < texts.size(); ++c) out << (c > 0 ? "\t" : "") << texts[c];
  out << '\n';
}

int StatsCommand(TCliContext& context, const std::vector<std::string>& args) {
  std::string code;
  int length = 0;
  // The first argument that does not start with "--" is the method code. A second such argument,
  // or any unknown option, is a usage error.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--len") {
      // --len accepts 1..2147483647, so a given length is always positive and overrides the layout
      // value in StatLength.
      length = ParseIntArgument(OptionValue(args, i), "--len", 1, 2147483647);
    } else if (code.empty() && !args[i].starts_with("--")) {
      code = args[i];
    } else {
      throw TUsageError("stats: unexpected argument \"" + args[i] + "\"");
    }
  }
  if (code.empty()) throw TUsageError("stats: a method code is missing");
  TStatsRun run(context);
  const TStatMethod& method = MethodOf(run.Session.Registry(), code);
  // Comparison with the full set is on when the global option asks for it or the layout has
  // "PrefetchsEnabled" set.
  const bool compare = context.Options().Compare || run.Workspace->ReadLayoutBool("PrefetchsEnabled", false);
  if (compare) context.LockDataFolder();  // missing full-set files are built into the data folder
  run.Session.SetCompare(compare);
  run.Session.Refresh(true, method.Code(), run.StatLength(length));
  TStatisticsList& lines = run.Session.Lines();
  lines.Sort(-1, true);
  std::array<std::string, StatColumnCount> header;
  // The header comes from the list's column captions, so it has the same StatColumnCount columns
  // as each line's Texts.
  for (std::size_t c = 0; c < header.size(); ++c) header[c] = TStatisticsList::ColumnCaptions()[c];
  PrintLine(context.Out(), header);
  for (int i = 0; i < lines.Count(); ++i) PrintLine(context.Out(), lines.Line(i).Texts);
  // The exit code reflects errors reported through the host during the run, not only thrown ones.
  return ExitCode(context);
}

int PrefetchCommand(TCliContext& context, const std::vector<std::string>& args) {
  bool all = false;
  bool force = false;
  std::vector<std::string> codes;
  for (const auto& arg : args) {
    if (arg == "--all") {
      all = true;
    } else if (arg == "--force") {
      force = true;
    } else if (arg.starts_with("--")) {
      throw TUsageError("prefetch: unknown option \"" + arg + "\"");
    } else {
      codes.push_back(arg);
    }
  }
  // This rejects both --all with codes (true == true) and neither of them (false == false).
  if (all == !codes.empty()) throw TUsageError("prefetch: give --all or method codes");
  // The lock is taken before TStatsRun opens the workspace, because the comparison files are
  // written under the data folder.
  context.LockDataFolder();
  TStatsRun run(context);
  const TStatList& list = run.Session.Registry();
  std::vector<const TStatMethod*> methods;
  // The loop condition includes all, so without --all it runs zero times. With --all it silently
  // skips methods that have no norm.
  for (int i = 0; all && i < list.Count(); ++i)
    if (list.HasNorm(i)) methods.push_back(&list.Item(i));
  for (const auto& code : codes) {
    const TStatMethod& method = MethodOf(list, code);
    // A method named explicitly must have a full-set comparison; unlike --all, it is refused
    // rather than skipped.
    if (!method.StatClass.HasNorm())
      throw TUsageError("prefetch: method " + method.Code() + " has no full-set comparison");
    methods.push_back(&method);
  }
  TPrefetchStore store(list, run.Workspace->DataFolder().PrefetchFolder(), context.Host());
  // The files to build are built together, in one walk over the full set.
  const auto built = force ? store.Build(methods) : store.Open(methods);
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const TStatMethod& method = *methods[i];
    // built[i] is read for methods[i], so the results are paired with the methods by index.
    context.Out() << method.Code() << '\t' << store.FilePath(method).string() << '\t' << built[i]->Records.size()
                  << '\n';
  }
  return ExitCode(context);
}

/// "--keep CODE VALUES" and "--remove CODE VALUES": the method evaluated over the window of the
/// call, the lines with the named value texts selected, then the filter of the statistics tab.
class TValuesStep : public TFilterStep {
 public:
  TValuesStep(bool exclude, std::string code, std::string values)
      : FExclude(exclude), FCode(std::move(code)), FValues(std::move(values)) {}

  void Apply(TFilterRun& run) override {
    // Each step opens its own session over the run's workspace and evaluates over the run's
    // window, not the layout length.
    TStatisticsSession session(run.Workspace);
    session.Setup();
    const TStatMethod& method = MethodOf(session.Registry(), FCode);
    session.Refresh(true, method.Code(), run.WindowLength);
    // SelectByTexts returns the texts it could not find. Only the first of them is reported, and
    // it stops the whole filter run.
    const auto missing = session.Lines().SelectByTexts(SplitValues());
    if (!missing.empty()) throw std::runtime_error("no such value: \"" + missing.front() + "\" (" + FCode + ")");
    // FExclude is true for --remove, so the selected lines are dropped; for --keep they are kept.
    session.FilterSelected(FExclude);
  }

 private:
  // Splits FValues at every '|'. "1|2" gives "1" (bar 1, start 2) and then "2" (no bar left).
  // "a||b" gives "a", "", "b"; an empty FValues gives one empty text.
  std::vector<std::string> SplitValues() const {
    std::vector<std::string> values;
    std::size_t start = 0;
    for (std::size_t bar = FValues.find('|');; bar = FValues.find('|', start)) {
      values.push_back(FValues.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    return values;
  }

  bool FExclude;
  std::string FCode;
  std::string FValues;
};

std::unique_ptr<TFilterStep> ParseValuesStep(const std::vector<std::string>& args, std::size_t& index) {
  // The option text is read before index moves on, because both options share this parser.
  const bool exclude = args[index] == "--remove";
  const std::string option = args[index];
  // index points at the option and must be followed by two more arguments. For {"--keep","X"} at
  // index 0, 2 >= 2 fails.
  if (index + 2 >= args.size()) throw TUsageError(option + ": CODE and VALUES are needed");
  // On return, index is left on the VALUES argument, the last one consumed.
  std::string code = args[++index];
  std::string values = args[++index];
  return std::make_unique<TValuesStep>(exclude, std::move(code), std::move(values));
}

constexpr TFilterStepKind StatSteps[] = {
    {.Option = "--keep", .Usage = "--keep CODE VALUES", .Parse = &ParseValuesStep},
    {.Option = "--remove", .Usage = "--remove CODE VALUES", .Parse = &ParseValuesStep},
};

constexpr TCliCommand Commands[] = {
    {.Name = "methods",
     .Usage = "methods",
     .Summary = "list the registered statistic methods",
     .Handler = &MethodsCommand},
    {.Name = "stats",
     .Usage = "stats CODE [--len N]",
     .Summary = "evaluate a method as the statistics tab does",
     .Handler = &StatsCommand},
    {.Name = "prefetch",
     .Usage = "prefetch (--all | CODE...) [--force]",
     .Summary = "build the full-set comparison files",
     .Handler = &PrefetchCommand},
};

}  // namespace

std::span<const TFilterStepKind> StatFilterSteps() { return StatSteps; }

std::span<const TCliCommand> StatCommands() { return Commands; }

}  // namespace numvex::cli
