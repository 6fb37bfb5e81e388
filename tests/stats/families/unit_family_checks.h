// Checks shared by the channel, matrix and segment family tests: rows, Matches and graph values agree.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "stats/framework/prefetch.h"
#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"

namespace numvex::testing {

/// count random combinations (ascending, fixed seed), as draws numbered 1, 2, ...
inline TDrawsArray RandomCombDraws(int count, unsigned seed = 49) {
  std::mt19937 random(seed);
  TDrawsArray draws;
  for (int i = 0; i < count; ++i) {
    std::vector<int> balls(BallCount);
    for (int n = 0; n < BallCount; ++n) balls[static_cast<std::size_t>(n)] = n + 1;
    std::shuffle(balls.begin(), balls.end(), random);
    std::sort(balls.begin(), balls.begin() + DrawSize);
    TDrawRec draw;
    draw.Number = i + 1;
    for (int k = 0; k < DrawSize; ++k) draw.Nums[k] = static_cast<std::uint8_t>(balls[static_cast<std::size_t>(k)]);
    draws.push_back(draw);
  }
  return draws;
}

/// The rows one draw yields.
inline TStatDrawArray DrawRows(TCustomStat& stat, int index) {
  TStatRowSet rows;
  TRunState runState;
  TLastValueArray lastValues;
  TDrawWalk walk{index, false, rows, runState, lastValues};
  stat.AddDrawRows(index, walk);
  return rows.Rows();
}

/// The codes of the registered methods of a group.
inline std::vector<std::string> GroupCodes(const TStatList& list, TStatGroup group) {
  std::vector<std::string> codes;
  for (int i = 0; i < list.Count(); ++i)
    if (list.Item(i).StatClass.Group == group) codes.push_back(list.Item(i).Code());
  return codes;
}

/// For every draw of the fixture (ascending combinations): Matches, unprepared and through a prepared
/// pass, is true exactly when one of the draw's keys is selected; every third key seen is selected.
/// Graph methods give as CombinationValue the K0 of their single row.
inline void ExpectMatchesAgreeWithRows(const TStatFixture& fixture, const std::string& code) {
  SCOPED_TRACE(code);
  auto stat = fixture.Create(code);
  const int count = static_cast<int>(fixture.Draws.size());
  std::vector<TStatDrawArray> drawRows;
  std::set<TStatKey> seen;
  TStatDrawArray selected;
  for (int i = 0; i < count; ++i) {
    drawRows.push_back(DrawRows(*stat, i));
    for (const auto& row : drawRows.back())
      if (seen.insert(row.Key).second && seen.size() % 3 == 1) selected.push_back(row);
  }
  const std::set<TStatKey> chosen = [&] {
    std::set<TStatKey> keys;
    for (const auto& row : selected) keys.insert(row.Key);
    return keys;
  }();
  std::vector<TCombRec> combs;
  std::vector<TCombRec> expectedKept;
  for (int i = 0; i < count; ++i) {
    const TCombRec comb = DrawToComb(fixture.Draws[static_cast<std::size_t>(i)]);
    combs.push_back(comb);
    const bool expected =
        std::any_of(drawRows[static_cast<std::size_t>(i)].begin(), drawRows[static_cast<std::size_t>(i)].end(),
                    [&](const TStatDrawRec& row) { return chosen.count(row.Key) > 0; });
    ASSERT_EQ(MatchesOne(*stat, comb, selected, 0, false, false), expected) << CombToText(comb);
    if (expected) expectedKept.push_back(comb);
    if (auto* graph = dynamic_cast<TCustomGraphStat*>(stat.get())) {
      ASSERT_EQ(drawRows[static_cast<std::size_t>(i)].size(), 1u);
      EXPECT_EQ(graph->CombinationValue(comb, i, i, false), drawRows[static_cast<std::size_t>(i)][0].Key[0]);
    }
  }
  std::vector<TCombRec> kept(combs.size());
  const std::int64_t keptCount = FilterPass(*stat, combs, kept.data(), {selected, 0, false, false});
  kept.resize(static_cast<std::size_t>(keptCount));
  EXPECT_EQ(kept, expectedKept);
}

/// Every method of the group, on the fixture's draws.
inline void ExpectGroupConsistent(const TStatFixture& fixture, TStatGroup group) {
  const auto codes = GroupCodes(fixture.List, group);
  ASSERT_FALSE(codes.empty());
  for (const auto& code : codes) ExpectMatchesAgreeWithRows(fixture, code);
}

/// The full-set count of each key, as the full-set file would hold it.
inline std::map<TStatKey, std::int64_t> FullSetCounts(const TStatFixture& fixture, const std::string& code) {
  const TPrefetchData data = ComputeFullSet(fixture.List, fixture.Method(code));
  std::map<TStatKey, std::int64_t> counts;
  for (const auto& record : data.Records) counts[record.Key] = record.Count;
  return counts;
}

/// The value texts of rows, in order.
inline std::vector<std::string> RowTexts(const TCustomStat& stat, const TStatDrawArray& rows) {
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(stat.ValueText(row));
  return texts;
}

/// Row texts with their counts, "text=count".
inline std::vector<std::string> RowCounts(const TCustomStat& stat, const TStatDrawArray& rows) {
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(stat.ValueText(row) + "=" + std::to_string(row.Count));
  return texts;
}

/// RowCounts of the rows code gives over the fixture's whole archive.
inline std::vector<std::string> CountTexts(const TStatFixture& fixture, const std::string& code) {
  const auto stat = fixture.Create(code);
  return RowCounts(*stat, fixture.EvaluateAll(code).Rows);
}

}  // namespace numvex::testing
