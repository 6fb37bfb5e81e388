// Commands of numvex-cli over the whole archive: the repeats list and the sum distribution, as their
// windows show them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>
#include <ostream>
#include <span>

#include "cli/commands.h"
#include "cli/workspace_session.h"
#include "stats/analysis/repeats_analysis.h"
#include "stats/analysis/sum_distribution.h"

namespace numvex::cli {

namespace {

// --len and --deep each take a whole number from 1 to 2147483647; an option that is not given
// keeps the TRepeatsSettings default, and a repeated option keeps its last value. Any other word
// is a usage error.
int RepeatsCommand(TCliContext& context, const std::vector<std::string>& args) {
  TRepeatsSettings settings;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--len") {
      // OptionValue moves i onto the value, so the loop's ++i reaches the next option.
      settings.DrawsLength = ParseIntArgument(OptionValue(args, i), "--len", 1, 2147483647);
    } else if (args[i] == "--deep") {
      settings.DrawsDeep = ParseIntArgument(OptionValue(args, i), "--deep", 1, 2147483647);
    } else {
      throw TUsageError("repeats: unexpected argument \"" + args[i] + "\"");
    }
  }
  // The workspace is opened only after the arguments parse, so a wrong call fails before any data
  // is read.
  const auto workspace = OpenWorkspace(context);
  TRepeatsAnalysis analysis;
  analysis.Compute(workspace->Archive().Draws(), settings, context.Host());
  std::ostream& out = context.Out();
  // Prints one tab-separated header of column captions, then one line per analysed row with the
  // same columns.
  for (int c = 0; c < RepeatsColumnCount; ++c)
    out << (c > 0 ? "\t" : "") << TRepeatsAnalysis::ColumnCaption(static_cast<TRepeatsColumn>(c));
  out << '\n';
  for (std::size_t row = 0; row < analysis.Lines().size(); ++row) {
    for (int c = 0; c < RepeatsColumnCount; ++c)
      out << (c > 0 ? "\t" : "") << analysis.CellText(row, static_cast<TRepeatsColumn>(c));
    out << '\n';
  }
  return ExitCode(context);
}

int SumsCommand(TCliContext& context, const std::vector<std::string>& args) {
  if (!args.empty()) throw TUsageError("sums: no arguments expected");
  const auto workspace = OpenWorkspace(context);
  const TSumDistribution distribution = CollectSumDistribution(workspace->Archive().Draws(), context.Host());
  // Every sum of either side: its draws, then its combinations.
  std::map<int, std::pair<std::int64_t, std::int64_t>> rows;
  // The map value-initialises the pair, so a sum found on one side only prints 0 on the other; for
  // example, a sum met only among combinations prints "sum\t0\tN". Sums come out in ascending
  // order.
  for (const TSumCount& row : distribution.Actual) rows[row.Sum].first = row.Count;
  for (const TSumCount& row : distribution.Theoretical) rows[row.Sum].second = row.Count;
  std::ostream& out = context.Out();
  out << "sum\tdraws\tcombinations\n";
  for (const auto& [sum, counts] : rows) out << sum << '\t' << counts.first << '\t' << counts.second << '\n';
  const std::vector<TGraphSeries> graph = SumDistributionGraph(distribution);
  // Prints the titles of the last Ranges.size() series, the range series; for example, five series
  // and three ranges print series 2, 3 and 4.
  for (std::size_t k = graph.size() - distribution.Ranges.size(); k < graph.size(); ++k) out << graph[k].Title << '\n';
  return ExitCode(context);
}

constexpr TCliCommand Commands[] = {
    {.Name = "repeats",
     .Usage = "repeats [--len N] [--deep N]",
     .Summary = "for each of the last N draws (100) the older draws (100 deep) sharing 1, 2, 3 ... numbers",
     .Handler = &RepeatsCommand},
    {.Name = "sums",
     .Usage = "sums",
     .Summary = "the sums of the draws and of all combinations, then the three central sum ranges",
     .Handler = &SumsCommand},
};

}  // namespace

// A span over the static table above.
std::span<const TCliCommand> AnalysisCommands() { return Commands; }

}  // namespace numvex::cli
