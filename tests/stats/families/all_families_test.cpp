// Every registered method on odd archives and configurations: evaluation, filter passes, value texts
// and full-set distributions stay consistent and nothing crashes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "core/draw_helpers.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/stat_filter.h"
#include "stats/framework/stat_registry.h"
#include "stats/heavy_checks.h"
#include "stats/stat_fixture.h"

namespace numvex {
namespace {

using testing::HeavyChecks;
using testing::MakeComb;
using testing::MakeDraw;
using testing::MatchesOne;

// ---- The archive and the combinations ----

/// Draws that a damaged archive or a hand-typed draw may hold.
const TDrawRec OddDraws[] = {
    MakeDraw(0, {0, 50, 255, 1, 49, 25}, 9),
    MakeDraw(0, {7, 7, 7, 8, 8, 9}, 0),
    MakeDraw(0, {0, 0, 0, 0, 0, 0}, 0),
    MakeDraw(0, {49, 48, 47, 46, 45, 44}, 200),
    MakeDraw(0, {255, 255, 255, 255, 255, 255}, 255),
    MakeDraw(0, {1, 2, 3, 4, 5, 6}, 3),
};
constexpr int OddCount = static_cast<int>(std::size(OddDraws));
constexpr int RealBefore = 20;
constexpr int RealAfter = 10;

/// 20 real draws, the odd draws, 10 more real draws; numbered 1.. in order.
const TDrawsArray& TestArchive() {
  static const TDrawsArray archive = [] {
    const TDrawsArray real = testing::LoadRealDraws();
    TDrawsArray draws(real.end() - RealBefore - RealAfter, real.end() - RealAfter);
    draws.insert(draws.end(), std::begin(OddDraws), std::end(OddDraws));
    draws.insert(draws.end(), real.end() - RealAfter, real.end());
    for (std::size_t i = 0; i < draws.size(); ++i) draws[i].Number = static_cast<std::int32_t>(i + 1);
    return draws;
  }();
  return archive;
}
constexpr int LastOddIndex = RealBefore + OddCount - 1;

TCombRec RandomComb(std::mt19937& random) {
  TCombRec c;
  bool used[BallCount + 1] = {};
  for (int k = 0; k < DrawSize;) {
    const int n = 1 + static_cast<int>(random() % BallCount);
    if (!used[n]) used[n] = true, c.Nums[k++] = static_cast<std::uint8_t>(n);
  }
  SortComb(c);
  return c;
}

/// Distinct combinations of the full set, ascending, with runs and extremes among them.
const TCombsArray& ValidSample() {
  static const TCombsArray sample = [] {
    std::mt19937 random(4906);
    std::set<TCombsArray::value_type, bool (*)(const TCombRec&, const TCombRec&)> seen(
        [](const TCombRec& a, const TCombRec& b) {
          return std::lexicographical_compare(a.Nums, a.Nums + 6, b.Nums, b.Nums + 6);
        });
    for (const auto& c :
         {MakeComb({1, 2, 3, 4, 5, 6}), MakeComb({44, 45, 46, 47, 48, 49}), MakeComb({1, 8, 15, 22, 29, 36}),
          MakeComb({7, 14, 21, 28, 35, 42}), MakeComb({1, 2, 10, 11, 48, 49})})
      seen.insert(c);
    while (seen.size() < (HeavyChecks ? 1200u : 300u)) seen.insert(RandomComb(random));
    return TCombsArray(seen.begin(), seen.end());
  }();
  return sample;
}

/// Runs of combinations sharing their first five numbers, as ascending lists hold them, followed by
/// every sixth number from 0 to 50 and 255: the five ascending, unordered, touching in every matrix
/// direction, with a repeat and with numbers outside 1..49.
TCombsArray SharedPrefixRuns() {
  TCombsArray combs;
  for (const auto& five :
       {MakeComb({1, 2, 8, 9, 16, 0}), MakeComb({3, 10, 17, 24, 31, 0}), MakeComb({40, 5, 33, 12, 26, 0}),
        MakeComb({20, 21, 22, 27, 28, 0}), MakeComb({4, 4, 11, 30, 45, 0}), MakeComb({0, 50, 7, 14, 49, 0})}) {
    TCombRec c = five;
    for (int last = 0; last <= BallCount + 1; ++last) {
      c.Nums[DrawSize - 1] = static_cast<std::uint8_t>(last);
      combs.push_back(c);
    }
    c.Nums[DrawSize - 1] = 255;
    combs.push_back(c);
  }
  return combs;
}

/// The valid sample and combinations that a combination file may hold: numbers 0, 50, 255,
/// repeated and unordered numbers.
const TCombsArray& FilterSample() {
  static const TCombsArray sample = [] {
    TCombsArray combs = ValidSample();
    const TCombsArray runs = SharedPrefixRuns();
    combs.insert(combs.end(), runs.begin(), runs.end());
    for (const auto& c : {MakeComb({0, 50, 255, 1, 2, 3}), MakeComb({5, 5, 5, 5, 5, 5}), MakeComb({0, 0, 0, 0, 0, 0}),
                          MakeComb({49, 1, 25, 2, 48, 3}), MakeComb({255, 254, 253, 252, 251, 250}),
                          MakeComb({49, 50, 51, 52, 53, 54})})
      combs.push_back(c);
    return combs;
  }();
  return sample;
}

// ---- The configurations ----

struct TConfigCase {
  const char* Name;
  int ChannelSize;
  int MatrixCols;
  std::array<std::uint8_t, BallCount> Segments;
  TGroupSet Changed;                         ///< groups whose members this configuration changes
  bool Valid;                                ///< within the ranges of the configuration dialog
  std::array<const char*, 3> Formulas = {};  ///< the shredding formulas; null: the default one
  int Digits = 2;                            ///< the digits of all three
};

/// GoogleTest shows a configuration by its name (in test lists and failure messages), not as raw bytes.
void PrintTo(const TConfigCase& config, std::ostream* os) { *os << config.Name; }

std::array<std::uint8_t, BallCount> SegmentMap(int (*idOf)(int n)) {
  std::array<std::uint8_t, BallCount> map{};
  for (int n = 1; n <= BallCount; ++n) map[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(idOf(n));
  return map;
}

const std::array<std::uint8_t, BallCount> DefaultSegments = TConfigData{}.MatrixSegments;
constexpr TGroupSet ChannelGroups = TGroupSet::Of(TStatGroup::Channels);
constexpr TGroupSet MatrixGroups = TGroupSet::Of(TStatGroup::Matrix);
constexpr TGroupSet SegmentGroups = TGroupSet::Of(TStatGroup::Segments);
constexpr TGroupSet ShreddingGroups = TGroupSet::Of(TStatGroup::Shredding);

const TConfigCase ConfigCases[] = {
    {"default", 7, 7, DefaultSegments, TGroupSet::All(), true},
    {"channel size 3", 3, 7, DefaultSegments, ChannelGroups, true},
    {"channel size 49", 49, 7, DefaultSegments, ChannelGroups, true},
    {"channel size 8", 8, 7, DefaultSegments, ChannelGroups, true},  // a last channel holding 49 alone
    {"matrix columns 1", 7, 1, DefaultSegments, MatrixGroups, true},
    {"matrix columns 10", 7, 10, DefaultSegments, MatrixGroups, true},
    {"matrix columns 49", 7, 49, DefaultSegments, MatrixGroups, true},
    {"nine segments", 7, 7, SegmentMap([](int n) { return 1 + (n - 1) * 9 / BallCount; }), SegmentGroups, true},
    {"channel size 0", 0, 7, DefaultSegments, ChannelGroups, false},
    {"channel size -5", -5, 7, DefaultSegments, ChannelGroups, false},
    {"matrix columns 0", 7, 0, DefaultSegments, MatrixGroups, false},
    {"matrix columns 50", 7, 50, DefaultSegments, MatrixGroups, false},
    {"segment id 0", 7, 7, SegmentMap([](int n) { return n % 3 == 0 ? 0 : n % 10; }), SegmentGroups, false},
    {"shredding over the draws before",
     7,
     7,
     DefaultSegments,
     ShreddingGroups,
     true,
     {"(n1+p1+t1)/(n6-n1)", "N2/n3*P4-t6", "(n1*n2*n3*n4*n5*n6)/(n1+n2+n3+n4+n5+n6)/7"},
     5},
    {"broken shredding formulas", 7, 7, DefaultSegments, ShreddingGroups, true, {"n7+1/3", "n1/(", "pn1/7"}, 1},
};

/// A registry over the test archive with one configuration.
struct TRegistry {
  explicit TRegistry(const TConfigCase& config) {
    List.Draws = &TestArchive();
    List.Config.ChannelSize = config.ChannelSize;
    List.Config.MatrixCols = config.MatrixCols;
    List.Config.MatrixSegments = config.Segments;
    for (std::size_t i = 0; i < config.Formulas.size(); ++i) {
      if (config.Formulas[i] != nullptr) List.Config.Formulas[i] = config.Formulas[i];
      List.Config.FormulaDigits[i] = static_cast<std::uint8_t>(config.Digits);
    }
    List.BuildRegistry();
  }
  TStatList List;
};

// ---- Checks of one method ----

std::string Where(const TStatMethod& method, const char* what) { return method.Code() + ": " + what; }

/// Numeric methods whose texts "a x b" (a value and how often it occurs) read as 0 by definition.
const std::set<std::string> CountedValueTexts = {"COLA", "ROWA"};

/// A numeric value text reads back to its key, unless the method's texts are "a x b" or the key is a
/// mask wider than a 32-bit number.
bool ReadsBack(const TStatMethod& method, const TStatKey& key) {
  return CountedValueTexts.count(method.StatClass.CodeOf(0)) == 0 && key[2] == 0 && key[3] == 0 && key[1] < 0x8000;
}

/// Rows of the evaluation: distinct keys, counts and depths in range, totals that add up, value
/// texts that tell the values apart and, for numeric methods, read back.
void CheckEvaluation(const TStatList& list, const TStatMethod& method, TAnalysisWindow window, bool sorted) {
  const TStatEvaluation evaluation = EvaluateMethod(list, method, window, {sorted, false}, nullptr);
  auto stat = method.CreateStat(list);
  std::set<std::uint64_t> keys;
  std::map<std::string, TStatKey> texts;
  std::int64_t total = 0;
  for (const auto& row : evaluation.Rows) {
    EXPECT_TRUE(keys.insert(PackKey(row.Key)).second) << Where(method, "a key appears twice");
    EXPECT_GE(row.Count, 0) << Where(method, "count");
    EXPECT_GE(row.Depth, 0) << Where(method, "depth");
    EXPECT_LE(row.Depth, window.Size()) << Where(method, "depth beyond the window");
    total += row.Count;
    const std::string text = stat->ValueText(row);
    EXPECT_FALSE(text.empty()) << Where(method, "empty value text");
    const auto [found, added] = texts.emplace(text, row.Key);
    EXPECT_TRUE(added) << Where(method, "two values share the text ") << text;
    if (method.StatClass.IsNumeric && ReadsBack(method, row.Key)) {
      // The number a key stands for: K0, or a signed value over K0 and K1.
      const int parsed = stat->ParseNumericValue(text);
      EXPECT_TRUE(parsed == row.Key[0] || parsed == static_cast<std::int32_t>(KeyLow32(row.Key)))
          << Where(method, "value text does not read back: ") << text << " gives " << parsed;
    } else if (!method.StatClass.IsNumeric) {
      EXPECT_EQ(stat->ParseNumericValue(text), 0) << Where(method, "a composite value reads as a number");
    }
  }
  EXPECT_EQ(evaluation.Total, total) << Where(method, "total");
  EXPECT_EQ(evaluation.WindowSize, window.Size());
  // The next occurrences found in one walk over the draws equal those found row by row.
  const std::vector<int> facts = NextOccurrencesOf(*stat, evaluation.Rows, window.Last, sorted);
  ASSERT_EQ(facts.size(), evaluation.Rows.size());
  auto single = method.CreateStat(list);
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const auto& row = evaluation.Rows[i];
    // The draws are numbered index + 1, so the draw after number n has the index n.
    const int expected = row.Depth > 0 ? single->NextOccurrence(row, row.LastDraw, window.Last, sorted) : -1;
    EXPECT_EQ(facts[i], expected) << Where(method, "next occurrence of ") << stat->ValueText(row);
  }
}

/// A filter pass keeps exactly the combinations that Matches keeps, one by one; Matches answers
/// alike with and without the preparation of a pass.
void CheckFilter(const TStatList& list, const TStatMethod& method, const TCombsArray& combs,
                 const TStatDrawArray& selected, int last, bool sorted) {
  auto fast = method.CreateStat(list);
  auto plain = method.CreateStat(list);
  auto unprepared = method.CreateStat(list);
  fast->LoadDraws(-1, last, sorted);
  plain->LoadDraws(-1, last, sorted);
  unprepared->LoadDraws(-1, last, sorted);
  for (bool exclude : {false, true}) {
    // A pass prepares for its direction (the periods decide by it).
    plain->PreparePass(TPassContext{selected, last, sorted, exclude});
    // Without a pass a method may prepare its selection for every call: a few combinations suffice.
    for (std::size_t i = 0; i < combs.size(); i += combs.size() / 4 + 1)
      EXPECT_EQ(MatchesOne(*unprepared, combs[i], selected, last, sorted, exclude),
                MatchesOne(*plain, combs[i], selected, last, sorted, exclude))
          << Where(method, "prepared and unprepared Matches differ on ") << CombToText(combs[i]);
    TCombsArray expected;
    std::vector<bool> keeps;
    for (const auto& c : combs) {
      keeps.push_back(MatchesOne(*plain, c, selected, last, sorted, exclude) != exclude);
      if (keeps.back()) expected.push_back(c);
    }
    const TPassContext pass{selected, last, sorted, exclude};
    TCombsArray out(combs.size());
    out.resize(static_cast<std::size_t>(FilterPass(*fast, combs, out.data(), pass)));
    EXPECT_EQ(out.size(), expected.size()) << Where(method, exclude ? "remove" : "keep");
    EXPECT_TRUE(out == expected) << Where(method, exclude ? "remove" : "keep");
    plain->FinishPass();
    // The same a word of 64 at a time, over full words and over every third combination.
    fast->PreparePass(pass);
    for (std::size_t first = 0; first + 64 <= combs.size(); first += 64)
      for (const std::uint64_t bits : {~std::uint64_t{0}, std::uint64_t{0x9249249249249249}}) {
        std::uint64_t want = 0;
        for (std::size_t b = 0; b < 64; ++b)
          if ((bits >> b & 1) != 0 && keeps[first + b]) want |= std::uint64_t{1} << b;
        EXPECT_EQ(fast->KeepWord(&combs[first], bits, pass), want) << Where(method, "a word from ") << first;
      }
    fast->FinishPass();
  }
}

/// Rows of the combinations (each merged into rows) and the count each combination adds.
std::vector<std::int64_t> AddSampleRows(TCustomStat& stat, const TCombsArray& combs, TStatRowSet& rows) {
  std::vector<std::int64_t> perComb;
  TStatRowSet one;
  for (const auto& c : combs) {
    one.Clear();
    stat.AddCombinationRows(c, one);
    std::int64_t added = 0;
    for (const auto& row : one.Rows()) {
      added += row.Count;
      rows.AddCount(row.Key, row.Count);
    }
    perComb.push_back(added);
  }
  return perComb;
}

/// Value rows to select: every other row of the evaluation and every third of the sample's rows.
TStatDrawArray SelectedRows(const TStatDrawArray& evaluated, const TStatRowSet& sampleRows) {
  TStatDrawArray selected;
  for (std::size_t i = 0; i < evaluated.size(); i += 2) selected.push_back(evaluated[i]);
  for (std::size_t i = 1; i < sampleRows.Size(); i += 3) selected.push_back(sampleRows[i]);
  return selected;
}

/// A combination has the values of its own rows: selecting them keeps it (the reference draw of a
/// dynamic method may give its rows and its match different meanings, so those are left out).
void CheckOwnValues(const TStatList& list, const TStatMethod& method) {
  if ((method.StatClass.Flags & FlagD) != 0) return;
  // A formula over the draws before values a combination with zeros for them in its own rows, and
  // with the window's last draws in a pass.
  if (method.Formula.find_first_of("pPtT") != std::string::npos) return;
  auto stat = method.CreateStat(list);
  const TCombsArray& combs = ValidSample();
  for (std::size_t i = 0; i < combs.size(); i += combs.size() / 12 + 1) {
    TStatRowSet rows;
    stat->AddCombinationRows(combs[i], rows);
    if (rows.Empty()) continue;
    stat->PreparePass(TPassContext{rows.Rows(), 0, false});
    EXPECT_TRUE(MatchesOne(*stat, combs[i], rows.Rows(), 0, false, false))
        << Where(method, "a combination does not match its own values: ") << CombToText(combs[i]);
    stat->FinishPass();
  }
}

/// Graph members whose graph counts what their rows do not (falling steps too).
const std::set<std::string> GraphsOfTheirOwn = {"SEQS", "LENS"};

/// The graph value of a draw is the value of its six numbers (as read, sorted or not) standing in for
/// that draw, also outside the archive; and a draw that gives one row has that row's value in the graph.
void CheckGraph(const TStatList& list, const TStatMethod& method) {
  auto stat = method.CreateStat(list);
  auto* graph = dynamic_cast<TCustomGraphStat*>(stat.get());
  ASSERT_EQ(graph != nullptr, method.StatClass.HasGraph()) << Where(method, "graph flag and class disagree");
  if (graph == nullptr) return;
  const int count = static_cast<int>(TestArchive().size());
  const bool ownGraph = GraphsOfTheirOwn.count(method.StatClass.CodeOf(0)) != 0;
  auto rowsOf = method.CreateStat(list);
  for (bool sorted : {false, true})
    for (int index = -1; index <= count; ++index) {
      const int last = std::clamp(index, 0, count - 1);
      const int value = graph->DrawValue(index, last, sorted);
      const TCombRec comb = DrawToComb(graph->ReadDraw(index, sorted));
      EXPECT_EQ(value, graph->CombinationValue(comb, index, last, sorted))
          << Where(method, "graph value of draw ") << index;
      if (ownGraph || (method.StatClass.Flags & FlagD) != 0 || index < 0 || index >= count) continue;
      TStatRowSet rows;
      TRunState runState;
      TLastValueArray lastValues;
      TDrawWalk walk{last, sorted, rows, runState, lastValues};
      rowsOf->AddDrawRows(index, walk);
      if (rows.Size() == 1) {
        EXPECT_EQ(value, static_cast<std::int32_t>(KeyLow32(rows[0].Key)))
            << Where(method, "graph value and row of draw ") << index;
      }
    }
}

/// The full-set distribution: sorted distinct keys, its trailer, the sample's values within it and,
/// when every sampled combination adds the same count, a total of the full set times that count.
void CheckFullSet(const TStatList& list, const TStatMethod& method) {
  const TPrefetchData data = ComputeFullSet(list, method);
  std::int64_t total = 0;
  std::int32_t lowest = 2147483647;
  std::int32_t highest = 0;
  for (std::size_t i = 0; i < data.Records.size(); ++i) {
    const auto& record = data.Records[i];
    if (i > 0) {
      EXPECT_LT(data.Records[i - 1].Key, record.Key) << Where(method, "records not sorted");
    }
    EXPECT_GE(record.Count, 0) << Where(method, "negative full-set count");
    total += record.Count;
    lowest = std::min(lowest, record.Count);
    highest = std::max(highest, record.Count);
  }
  if (!data.Records.empty()) {
    EXPECT_EQ(data.MinCount, lowest) << Where(method, "trailer MinCount");
    EXPECT_EQ(data.MaxCount, highest) << Where(method, "trailer MaxCount");
  }
  EXPECT_EQ(DecodePrefetch(EncodePrefetch(data), "x").Records.size(), data.Records.size());

  auto stat = method.CreateStat(list);
  TStatRowSet sampleRows;
  const auto perComb = AddSampleRows(*stat, ValidSample(), sampleRows);
  std::map<TStatKey, std::int32_t> fullCounts;
  for (const auto& record : data.Records) fullCounts[record.Key] = record.Count;
  for (const auto& row : sampleRows.Rows()) {
    const auto found = fullCounts.find(row.Key);
    ASSERT_NE(found, fullCounts.end()) << Where(method, "a sampled value is missing from the full set");
    EXPECT_GE(found->second, row.Count) << Where(method, "the full set counts a value less than the sample");
  }
  if (std::adjacent_find(perComb.begin(), perComb.end(), std::not_equal_to<>()) == perComb.end()) {
    EXPECT_EQ(total, std::int64_t{FullSetSize} * perComb.front()) << Where(method, "full-set total");
  }
}

// ---- The runs ----

/// The block of the registration table a method comes from.
int BlockOf(const TStatMethod& method) {
  const auto blocks = RegistrationBlocks();
  for (std::size_t b = 0; b < blocks.size(); ++b)
    for (const TStatClass& statClass : blocks[b]())
      if (&statClass == &method.StatClass) return static_cast<int>(b);
  return -1;
}

class AllFamilies : public ::testing::TestWithParam<TConfigCase> {};

TEST_P(AllFamilies, EvaluationFilteringAndTexts) {
  const TConfigCase& config = GetParam();
  TRegistry registry(config);
  const TStatList& list = registry.List;
  ASSERT_GT(list.Count(), 0);
  const int count = static_cast<int>(TestArchive().size());
  const TAnalysisWindow whole = AnalysisWindow(count, 0, count);
  const TAnalysisWindow endsOdd = AnalysisWindow(count, count - 1 - LastOddIndex, 12);
  std::set<std::string> codes;
  for (int i = 0; i < list.Count(); ++i) {
    const TStatMethod& method = list.Item(i);
    SCOPED_TRACE(method.Code() + " with " + config.Name);
    EXPECT_TRUE(codes.insert(method.Code()).second) << "code registered twice";
    EXPECT_LT(GroupNumber(method.StatClass.Group), StatGroupCount);
    EXPECT_FALSE(method.StatClass.HelpCodeOf(method.Param).empty());
    EXPECT_GE(BlockOf(method), 0);
    for (bool sorted : {false, true}) {
      CheckEvaluation(list, method, whole, sorted);
      CheckEvaluation(list, method, endsOdd, sorted);
    }
    EXPECT_TRUE(EvaluateMethod(list, method, AnalysisWindow(count, count + 3, 10), {}, nullptr).Rows.empty());
    CheckGraph(list, method);
    CheckOwnValues(list, method);

    auto stat = method.CreateStat(list);
    TStatRowSet sampleRows;
    AddSampleRows(*stat, FilterSample(), sampleRows);
    const TStatDrawArray selected = SelectedRows(EvaluateMethod(list, method, whole, {}, nullptr).Rows, sampleRows);
    CheckFilter(list, method, FilterSample(), selected, count - 1, false);
    CheckFilter(list, method, FilterSample(), selected, LastOddIndex, true);
  }
}

/// One "N" member per block that the configuration changes, a different one per configuration.
TEST_P(AllFamilies, FullSetDistributions) {
  if (!HeavyChecks) GTEST_SKIP() << "full sets run in optimised builds without sanitizers";
  const TConfigCase& config = GetParam();
  if (!config.Valid) GTEST_SKIP() << "outside the dialog's ranges only evaluation and filtering are checked";
  TRegistry registry(config);
  const TStatList& list = registry.List;
  std::map<int, std::vector<const TStatMethod*>> byBlock;
  for (int i = 0; i < list.Count(); ++i) {
    const TStatMethod& method = list.Item(i);
    if (method.StatClass.HasNorm() && config.Changed.Has(method.StatClass.Group))
      byBlock[BlockOf(method)].push_back(&method);
  }
  const auto turn = static_cast<std::size_t>(&config - ConfigCases);
  for (const auto& [block, members] : byBlock) {
    const TStatMethod& method = *members[turn % members.size()];
    SCOPED_TRACE(method.Code() + " with " + config.Name);
    CheckFullSet(list, method);
  }
}

/// A filter pass long enough to be split across the cores keeps what Matches keeps, over a stretch in
/// no order followed by one in lexicographic order (where runs share their first five numbers).
TEST(AllFamiliesSplitPass, EqualsMatchesOnAMillionCombinations) {
  if (!HeavyChecks) GTEST_SKIP() << "runs in optimised builds without sanitizers";
  TRegistry registry(ConfigCases[0]);
  const TStatList& list = registry.List;
  TCombsArray combs;
  std::mt19937 random(1048);
  for (int i = 0; i < (1 << 20) + 7; ++i) combs.push_back(RandomComb(random));
  const TCombsArray& ordered = testing::LexicographicFullSet();
  combs.insert(combs.end(), ordered.end() - 30000, ordered.end());
  const int last = static_cast<int>(TestArchive().size()) - 1;
  for (int i = 0; i < list.Count(); ++i) {
    const TStatMethod& method = list.Item(i);
    SCOPED_TRACE(method.Code());
    auto stat = method.CreateStat(list);
    TStatRowSet sampleRows;
    AddSampleRows(*stat, ValidSample(), sampleRows);
    TStatDrawArray selected;
    for (std::size_t k = 0; k < sampleRows.Size(); k += 2) selected.push_back(sampleRows[k]);
    auto fast = method.CreateStat(list);
    auto plain = method.CreateStat(list);
    fast->LoadDraws(-1, last, false);
    plain->LoadDraws(-1, last, false);
    plain->PreparePass(TPassContext{selected, last, false});
    TCombsArray out(combs.size());
    out.resize(static_cast<std::size_t>(FilterPass(*fast, combs, out.data(), {selected, last, false, true})));
    std::size_t at = 0;
    bool same = true;
    for (const auto& c : combs)
      if (!MatchesOne(*plain, c, selected, last, false, true)) same = same && at < out.size() && out[at++] == c;
    EXPECT_TRUE(same && at == out.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Configurations, AllFamilies, ::testing::ValuesIn(ConfigCases),
                         [](const ::testing::TestParamInfo<TConfigCase>& paramInfo) {
                           std::string name = paramInfo.param.Name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace numvex
