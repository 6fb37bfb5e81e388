// Scenario runs: variants, selection and stop rules, stakes, the back-test against an independent
// computation on the real history, stops and errors.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/scenario_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "betting/scenario/row_rules.h"
#include "stats/framework/stat_config.h"
#include "stats/framework/statistics_session.h"
#include "support_lib/betting_fixture.h"

namespace numvex::testing {

namespace {

/// A workspace over an archive, the statistics session, the stakes and the runner, with the journal
/// collected in memory.
struct TScenarioRunTest : ::testing::Test, TBettingFixture {
  /// Generation: all six numbers among these (a small list keeps the tests fast).
  void Start(const std::string& numbers, TGenMode mode = TGenMode::OnlyMine) {
    Workspace->SaveGeneration(static_cast<int>(mode), numbers);
    Stats = std::make_unique<TStatisticsSession>(*Workspace);
    Stats->Setup();
    Betting = std::make_unique<TBettingSession>(*Workspace, Stats->Registry());
    ASSERT_TRUE(Betting->Start(Lock));
    Runner = std::make_unique<TScenarioRunner>(*Workspace, *Stats, *Betting);
    Runner->Log().SetListener([this](const std::string& line) {
      const std::size_t stamp = line.find("]: ");
      Journal.push_back(stamp == std::string::npos ? line : line.substr(stamp + 3));
    });
  }
  ~TScenarioRunTest() override {
    Runner.reset();
    if (Betting) Betting->Shutdown();
  }
  /// The scenario stakes of the file, in order.
  std::vector<TStakeRec> ScenarioStakes() {
    std::vector<TStakeRec> stakes;
    for (int i = 0; i < Stakes().Count(); ++i) {
      const TStakeRec rec = Stakes().File().Read(i);
      if (rec.Kind == static_cast<std::uint8_t>(TStakeKind::Scenario)) stakes.push_back(rec);
    }
    return stakes;
  }
  bool JournalHas(const std::string& text) const {
    return std::any_of(Journal.begin(), Journal.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  static std::string Numbers(const TStakeRec& rec) { return StakeNumsToText(rec.Numbers, ";"); }

  std::unique_ptr<TStatisticsSession> Stats;
  std::unique_ptr<TScenarioRunner> Runner;
  std::vector<std::string> Journal;
};

TEST_F(TScenarioRunTest, VariantsAreCountedFirstAndComeOutLastElementFastest) {
  Start("1,2,3,4,5,6,7");
  const TStatList& registry = Stats->Registry();
  const std::vector<TFilterItem> items = {ParseFilterItem("TSD1#SUMS:10, 20#LNO:#SF:1", registry),
                                          ParseFilterItem("TSD1#EVEN:5-15;5#LMV:1,2#SF:1", registry)};
  TFilterVariants variants(items, registry);
  EXPECT_EQ(variants.Count(), 12);
  std::vector<std::string> texts;
  TFilterRec parts;
  while (variants.Next(parts)) texts.push_back(DescribeFilterParts(parts));
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[0], "TSD#SUMS:10#LNO:#SF:1 + TSD#EVEN:5#LMV:1#SF:1");
  EXPECT_EQ(texts[1], "TSD#SUMS:10#LNO:#SF:1 + TSD#EVEN:5#LMV:2#SF:1");
  EXPECT_EQ(texts[2], "TSD#SUMS:10#LNO:#SF:1 + TSD#EVEN:10#LMV:1#SF:1");
  EXPECT_EQ(texts[11], "TSD#SUMS:20#LNO:#SF:1 + TSD#EVEN:15#LMV:2#SF:1");

  // A list rule is one variant testing the whole list; a threshold rule one variant per value.
  EXPECT_EQ(TFilterVariants({ParseFilterItem("TSD1#EVEN:5#LDV:1,2,3#SF:1", registry)}, registry).Count(), 1);
  EXPECT_EQ(TFilterVariants({ParseFilterItem("TSD1#EVEN:5#LMV:1,2,3#SF:1", registry)}, registry).Count(), 3);

  // Huge counts are refused before any variant is made; malformed elements and unknown methods too.
  const std::vector<TFilterItem> huge = {ParseFilterItem("TSD1#SUMS:1-1000;1#LMV:1-1000;1#SF:1", registry)};
  EXPECT_NE(ThrownText([&] { TFilterVariants v(huge, registry); }).find("слишком много вариантов"), std::string::npos);
  EXPECT_NE(ThrownText([&] {
              TFilterVariants v({ParseFilterItem("TSD1#SUMS:1-10#LMV:1#SF:1", registry)}, registry);
            }).find("Некорректное описание фильтра"),
            std::string::npos);
  EXPECT_NE(ThrownText([&] {
              TFilterVariants v({ParseFilterItem("TSD1#ZZZZ:10#LMV:1#SF:1", registry)}, registry);
            }).find("Метод расчета статистики \"ZZZZ:10\" на найден!"),
            std::string::npos);
}

TEST(RowRules, ThresholdListAndStopRules) {
  TStatValues row = {"17", "", "4", "12,50", "-2", "-8,00", "6", "40,00", "3,5", "1", "2,7500", "9"};
  const auto part = [](int mode, const std::string& test) {
    TFilterPart p;
    p.SelectMode = mode;
    p.TestValues = test;
    return p;
  };
  struct TCase {
    int Mode;
    const char* Test;
    bool Expected;
  };
  const TCase cases[] = {
      {0, "", true},      {1, "6", true},      {1, "7", false},   {2, "40", true}, {3, "5", false},  {4, "41", true},
      {5, "1,6,9", true}, {5, "1;2", false},   {6, "40", true},   {9, "-2", true}, {13, "4", true},  {16, "12", false},
      {19, "3", true},    {20, "3", false},    {21, "3", false},  {24, "1", true}, {25, "3", false}, {27, "2", false},
      {29, "9", true},    {31, "16,17", true}, {31, "18", false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(RowQualifies(part(c.Mode, c.Test), row), c.Expected) << c.Mode << " " << c.Test;
  // A column that is no number: 0 for "не менее", 65535 for "не более".
  row[6] = "-";
  EXPECT_FALSE(RowQualifies(part(1, "1"), row));
  EXPECT_FALSE(RowQualifies(part(3, "100"), row));
  EXPECT_TRUE(RowQualifies(part(3, "65535"), row));
  EXPECT_NE(ThrownText([&] { RowQualifies(part(1, "x"), row); }), "");

  TFilterPart stop;
  stop.StopMode = TStopMode::CombCount;
  stop.StopValue = 10;
  EXPECT_TRUE(StopBeforeRow(stop, row, 0, 10));
  EXPECT_FALSE(StopBeforeRow(stop, row, 0, 11));
  stop.StopMode = TStopMode::CountValue;
  stop.StopValue = 4;
  EXPECT_TRUE(StopBeforeRow(stop, row, 0, 100));
  stop.StopValue = 3;
  EXPECT_FALSE(StopBeforeRow(stop, row, 0, 100));
  stop.BottomUp = true;
  EXPECT_TRUE(StopBeforeRow(stop, row, 0, 100));
  stop.StopMode = TStopMode::Steps;
  EXPECT_TRUE(StopBeforeRow(stop, row, 3, 100));
  EXPECT_FALSE(StopBeforeRow(stop, row, 2, 100));
}

TEST_F(TScenarioRunTest, ForecastStakesWhatTheFiltersLeave) {
  FillDraws(1, 40);
  Start("1,2,3,4,5,6,7,8");
  // No filters: the first combination of the generated list; a sum list rule keeping the sums 22 and
  // 23 leaves 1;2;3;4;5;7, 1;2;3;4;5;8 and 1;2;3;4;6;7, of which LAST takes the last.
  const std::vector<std::string> lines = {
      "FULL:0#FIRST| | | | | | | |plain",
      "",
      "FULL:0#LAST|TMF1#SUMS:10#LVA:22,23#SF:1| | | | | | |sums",
      "FULL:0#NONE|TMF1#SUMS:10#LVA:22#SF:1| | | | | | |",
  };
  const TRunSummary summary = Runner->RunForecast(lines);
  EXPECT_TRUE(summary.Error.empty()) << summary.Error;
  const std::vector<TStakeRec> stakes = ScenarioStakes();
  ASSERT_EQ(stakes.size(), 2u);
  EXPECT_EQ(Numbers(stakes[0]), "1;2;3;4;5;6");
  EXPECT_EQ(stakes[0].Comment.Str(), "01.000: plain @ FULL#FIRST");
  EXPECT_EQ(stakes[0].DrawNumber, 41);
  EXPECT_EQ(Numbers(stakes[1]), "1;2;3;4;6;7");
  EXPECT_EQ(stakes[1].Comment.Str(), "03.001: sums @ FULL#LAST + TMF#SUMS:10#LVA:22,23#SF:1");
  EXPECT_EQ(stakes[1].SampleSize, 3);
  EXPECT_TRUE(JournalHas("{ERROR} Фильтры не применялись!"));
  EXPECT_TRUE(JournalHas("Выполнение строки 003:"));
  EXPECT_EQ(summary.StakesAdded, 2);

  // With "NEX" the same forecast adds nothing the second time.
  const std::vector<std::string> newOnly = {"FULL:0#FIRST#NEX| | | | | | | |plain"};
  Runner->RunForecast(newOnly);
  const int count = Stakes().Count();
  EXPECT_EQ(Runner->RunForecast(newOnly).StakesAdded, 0);
  EXPECT_EQ(Stakes().Count(), count + 0);
  EXPECT_TRUE(JournalHas("{-} Ставка на тираж 41 не добавлена"));
}

// System play maps the stored system for the list's count of numbers onto its numbers: SYSA stakes the
// whole system, SYSC only what is also in the list; a missing system is a journal line.
TEST_F(TScenarioRunTest, SystemPlayStakesTheWholeSystemOrItsCombinationsInTheList) {
  FillDraws(1, 40);
  Workspace->Archive().Append(MakeDraw(41, {2, 3, 4, 5, 6, 7}));
  Start("1,2,3,4,5,6,7");
  Betting->Systems().WriteSystemFile(7, 0, 1, 1700000000, {"2 3 4 5 6 7", "1 2 3 4 5 6", "1 3 4 5 6 7"});
  std::vector<std::size_t> statusStakes;
  Runner->OnStatus([&] { statusStakes.push_back(static_cast<std::size_t>(Runner->Status().StakesAdded)); });
  // "EXCL:1" takes 2;3;4;5;6;7, the last draw, out of the list, which still holds the numbers 1..7.
  const auto staked = [&](const std::string& action) {
    Stakes().Clear();
    statusStakes.clear();
    EXPECT_TRUE(Runner->RunForecast({"EXCL:1#" + action + "| | | | | | | |wheel"}).Error.empty());
    std::vector<std::string> numbers;
    for (const TStakeRec& rec : ScenarioStakes()) {
      numbers.push_back(Numbers(rec));
      EXPECT_EQ(rec.Comment.Str(), "01.000: wheel @ EXCL:1#" + action);
    }
    // The series ends with the status showing all of its stakes.
    EXPECT_EQ(statusStakes.back(), numbers.size());
    return numbers;
  };
  EXPECT_EQ(staked("SYSA"), (std::vector<std::string>{"1;2;3;4;5;6", "1;3;4;5;6;7", "2;3;4;5;6;7"}));
  EXPECT_TRUE(JournalHas("{#} Системная игра для 7 чисел [все система]: загружен файл \"6-07-0_0001\""));
  EXPECT_EQ(staked("SYSC"), (std::vector<std::string>{"1;2;3;4;5;6", "1;3;4;5;6;7"}));
  EXPECT_TRUE(JournalHas("{#} Системная игра для 7 чисел [система * комбинации]: загружен файл \"6-07-0_0001\""));

  Workspace->SaveGeneration(static_cast<int>(TGenMode::OnlyMine), "1,2,3,4,5,6,7,8");
  EXPECT_TRUE(staked("SYSA").empty());
  EXPECT_TRUE(JournalHas(
      "{#} Системная игра для 8 чисел [ОШИБКА]: \"Система для 8 чисел не найдена или не загружена на компьютер!\""));
  EXPECT_TRUE(Host.MessagesOf(TMessageKind::Error).empty());
}

TEST_F(TScenarioRunTest, SingleSelectUndoesTheStepThatEmptiesTheListAndStopRulesEndTheWalk) {
  FillDraws(1, 40);
  Start("1,2,3,4,5,6,7,8,9");
  // Keeping rows one by one: the first kept row leaves its combinations, the next keep of another sum
  // would empty the list and is undone; with "SZ" the walk ends there.
  Runner->RunForecast({"FULL:0#ALL|TSF1#SUMS:10#LVA:24,23#SZ:1| | | | | | |"});
  const std::vector<TStakeRec> stakes = ScenarioStakes();
  ASSERT_FALSE(stakes.empty());
  std::set<int> sums;
  for (const TStakeRec& rec : stakes) {
    int sum = 0;
    for (int i = 0; i < rec.Numbers.Count; ++i) sum += rec.Numbers.Items[i];
    sums.insert(sum);
  }
  EXPECT_EQ(sums.size(), 1u);
  EXPECT_TRUE(JournalHas("{UNDO} Откат изменений..."));

  // "SC" with 10: removing rows one by one stops once at most 10 combinations are left.
  Journal.clear();
  Runner->RunForecast({"FULL:0#NONE|TSD1#SUMS:10#LNO:#SC:10| | | | | | |"});
  EXPECT_LE(Workspace->Combs().CombCount(), 10);
  EXPECT_GT(Workspace->Combs().CombCount(), 0);
}

TEST_F(TScenarioRunTest, ActionStopWarnsAfterTheRunAndErrorsBecomeJournalLines) {
  FillDraws(1, 40);
  Start("1,2,3,4,5,6,7");
  const TRunSummary stopped = Runner->RunForecast({"FULL:0#STOP| | | | | | | |", "FULL:0#FIRST| | | | | | | |"});
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_TRUE(ScenarioStakes().empty());
  const auto warnings = Host.MessagesOf(TMessageKind::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("их осталось более одной: 7!"), std::string::npos);

  const TRunSummary failed =
      Runner->RunForecast({"FULL:0#FIRST|TSD1#ZZZZ:10#LNO:#SF:1| | | | | | |", "FULL:0#FIRST| | | | | | | |"});
  EXPECT_NE(failed.Error.find("ZZZZ"), std::string::npos);
  EXPECT_TRUE(JournalHas("{ERROR} Метод расчета статистики"));
  EXPECT_TRUE(ScenarioStakes().empty());  // the run stopped after the failing line
  EXPECT_TRUE(Host.MessagesOf(TMessageKind::Error).empty());
  EXPECT_TRUE(Host.IsIdle());
}

TEST_F(TScenarioRunTest, StopDuringTheSecondPassLeavesTheOffsetThere) {
  FillDraws(1, 40);
  Start("1,2,3,4,5,6,7");
  Runner->OnStatus([&] {
    if (Runner->Status().Cycle == 2 && Runner->Status().Line > 0) Runner->RequestStop();
  });
  const TRunSummary summary = Runner->RunTest({"FULL:0#FIRST| | | | | | | |"}, 5);
  EXPECT_TRUE(summary.Stopped);
  EXPECT_EQ(Workspace->DrawsOffset(), 4);
  EXPECT_EQ(summary.StakesAdded, 0 + static_cast<int>(ScenarioStakes().size()));
  EXPECT_TRUE(JournalHas("### ВЫПОЛНЕНИЕ СЦЕНАРИЯ ПРЕРВАНО"));
  EXPECT_FALSE(Runner->Running());

  Runner->OnStatus({});
  Workspace->SetDrawsOffset(0);
  const TRunSummary full = Runner->RunTest({"FULL:0#FIRST| | | | | | | |"}, 3);
  EXPECT_FALSE(full.Stopped);
  EXPECT_EQ(full.Passes, 3);
  EXPECT_EQ(Workspace->DrawsOffset(), 0);
}

// Runs hold the list as bits over the start list and back-tests use value classes; the stakes and the
// journal must be those of plain passes, which plain forecasts at each offset make. Over the full set,
// the number tests take the bits made without a walk.
struct TPlainPassesCase {
  std::string Name;
  TGenMode Mode;
  std::string Numbers;
  std::vector<std::string> Lines;
  int Passes;
};

void PrintTo(const TPlainPassesCase& test, std::ostream* out) { *out << test.Name; }

class TScenarioEqualsPlainTest : public TScenarioRunTest, public ::testing::WithParamInterface<TPlainPassesCase> {};

TEST_P(TScenarioEqualsPlainTest, BackTestStakesEqualThoseOfPlainPasses) {
  const TPlainPassesCase& test = GetParam();
  ImportRealDraws();
  Start(test.Numbers, test.Mode);
  // The journal of the passes, without the banners, offset headers and summaries.
  const auto passLines = [this] {
    std::vector<std::string> kept;
    for (const std::string& line : Journal)
      if (!line.starts_with("#") && !line.starts_with("=") && !line.starts_with("Итог") &&
          !line.starts_with("Совпадения") && !line.starts_with("Случайные") && !line.starts_with("Выигрыши"))
        kept.push_back(line);
    return kept;
  };
  Runner->RunTest(test.Lines, test.Passes);
  const std::vector<std::string> testedJournal = passLines();
  std::vector<std::string> tested;
  for (const TStakeRec& rec : ScenarioStakes()) tested.push_back(Numbers(rec) + " " + rec.Comment.Str());
  Stakes().Clear();
  Journal.clear();
  Runner->SetPlainPasses(true);
  for (int offset = test.Passes; offset >= 1; --offset) {
    Workspace->SetDrawsOffset(offset);
    Runner->RunForecast(test.Lines);
  }
  std::vector<std::string> plain;
  for (const TStakeRec& rec : ScenarioStakes()) plain.push_back(Numbers(rec) + " " + rec.Comment.Str());
  const bool oneStakePerLine = test.Lines.front().find("#ALL|") == std::string::npos;
  EXPECT_TRUE(!oneStakePerLine || tested.size() == test.Lines.size() * static_cast<std::size_t>(test.Passes));
  EXPECT_EQ(tested, plain);
  EXPECT_TRUE(testedJournal == passLines());
}

std::string NumbersFrom15To35() {
  std::string numbers;
  for (int n = 15; n <= 35; ++n) numbers.append(n > 15 ? "," : "").append(std::to_string(n));
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TScenarioEqualsPlainTest,
    ::testing::Values(
        TPlainPassesCase{
            "UserNumbers",
            TGenMode::OnlyMine,
            NumbersFrom15To35(),
            {"FULL:0#FIRST|TMD1#SUMS:100#LMV:20#SF:1|TMF1#EVEN:50#LDV:1,2,3#SF:1|TMD1#NUMS:50#LMV:8#SF:1| | "
             "| | |a",
             "FULL:0#LAST|TSF1#SUMS:30#CMV:1#SZ:1|TSD1#EVEN:30#LNO:#SC:500| | | | | |b",
             "CURR:0#FIRST|TMD1#PRIM:20#LLV:2#SF:1| | | | | | |c"},
            12},
        // Every combination left staked: the lists themselves, while the sum classes change from draw to draw.
        TPlainPassesCase{"WholeLists",
                         TGenMode::OnlyMine,
                         "10,12,15,20,22,25,30,32,35,40,42,45",
                         {"FULL:0#ALL|TMD1#SUMS:30#LMV:10#SF:1| | | | | | |all"},
                         8},
        // Numbers kept and numbers dropped over the full set, alone and after other steps.
        TPlainPassesCase{
            "FullSet",
            TGenMode::Full,
            "",
            {"FULL:0#FIRST|TMF1#NUMS:20#LMV:10#SF:1|TMD1#SUMS:50#LMV:30#SF:1| | | | | |a",
             "FULL:0#LAST|TMD1#EVEN:30#LMV:3#SF:1|TMD1#NUMS:40#LMV:12#SF:1|TMF1#NUMS:10#LMV:20#SF:1| | | | "
             "|b"},
            3}),
    [](const ::testing::TestParamInfo<TPlainPassesCase>& param) { return param.param.Name; });
TEST_F(TScenarioRunTest, AllOnALongListAsksAndTheJournalFileHoldsTheRun) {
  FillDraws(1, 40);
  // Six of 1..22: 74 613 combinations; the question takes its default (No), so nothing is staked.
  Start("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22");
  Runner->Log().SetFileEnabled(true);
  const TRunSummary summary = Runner->RunForecast({"FULL:0#ALL| | | | | | | |"});
  EXPECT_EQ(summary.StakesAdded, 0);
  ASSERT_EQ(Host.MessagesOf(TMessageKind::Question).size(), 1u);
  EXPECT_NE(Host.MessagesOf(TMessageKind::Question)[0].find("74613"), std::string::npos);
  EXPECT_TRUE(JournalHas("{-} Ставка игнорирована!"));

  const std::filesystem::path journal = Runner->Log().Finish();
  ASSERT_FALSE(journal.empty());
  EXPECT_TRUE(journal.filename().string().starts_with("ScriptLog_"));
  const std::string text = ReadFileBytes(journal);
  EXPECT_NE(text.find("]: ### ЗАПУСК СЦЕНАРИЯ"), std::string::npos);
  EXPECT_NE(text.find("]: ### ЗАВЕРШЕНИЕ СЦЕНАРИЯ"), std::string::npos);
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  EXPECT_EQ(TScriptLog::FindJournals(Dir.Path()).size(), 1u);

  // With "CLR" and the check per line off, the stakes of the line before are checked before the file
  // is emptied, so their results reach the ratings.
  Stakes().SetCheckOnLine(false);
  Runner->Log().SetFileEnabled(false);
  Workspace->SetDrawsOffset(1);
  Runner->RunForecast({"FULL:0#FIRST| | | | | | | |", "FULL:0#LAST#CLR| | | | | | | |"});
  Workspace->SetDrawsOffset(0);
  EXPECT_EQ(ScenarioStakes().size(), 1u);
  EXPECT_EQ(Betting->Ratings().Count(), 2);
}

// The back-test over 200 draws of the real history: each pass keeps the combinations whose sum
// occurred in the last 50 known draws and stakes the first; the same computed here directly.
TEST_F(TScenarioRunTest, BackTestOnTheRealHistoryMatchesAnIndependentComputation) {
  ImportRealDraws();
  std::string numbers;
  for (int n = 20; n <= 36; ++n) numbers.append(n > 20 ? "," : "").append(std::to_string(n));
  SetPrices(1.2, {{3, 10}, {4, 50}});
  SaveStatSettings(Workspace->Settings(), Registry.Config);
  Start(numbers);
  const int passes = 200;
  const int length = 50;
  const TRunSummary summary = Runner->RunTest(
      {"FULL:0#FIRST|TMF1#SUMS:" + std::to_string(length) + "#CMV:1#SF:1| | | | | | |sums seen"}, passes);
  ASSERT_TRUE(summary.Error.empty()) << summary.Error;

  // The generated list: six of 20..36 in lexicographic order.
  std::vector<std::array<int, 6>> list;
  std::array<int, 6> c{};
  for (c[0] = 20; c[0] <= 36; ++c[0])
    for (c[1] = c[0] + 1; c[1] <= 36; ++c[1])
      for (c[2] = c[1] + 1; c[2] <= 36; ++c[2])
        for (c[3] = c[2] + 1; c[3] <= 36; ++c[3])
          for (c[4] = c[3] + 1; c[4] <= 36; ++c[4])
            for (c[5] = c[4] + 1; c[5] <= 36; ++c[5]) list.push_back(c);
  const TDrawsArray& draws = Workspace->Archive().Draws();
  const int size = static_cast<int>(draws.size());
  const std::vector<TStakeRec> stakes = ScenarioStakes();
  ASSERT_EQ(static_cast<int>(stakes.size()), passes);
  std::array<int, 7> histogram{};
  for (int pass = 0; pass < passes; ++pass) {
    const int last = size - 1 - (passes - pass);  // the newest known draw of this pass
    std::set<int> seen;
    for (int i = last - length + 1; i <= last; ++i) {
      int sum = 0;
      for (int k = 0; k < DrawSize; ++k) sum += draws[static_cast<std::size_t>(i)].Nums[k];
      seen.insert(sum);
    }
    auto first = std::find_if(list.begin(), list.end(), [&](const std::array<int, 6>& comb) {
      int sum = 0;
      for (int n : comb) sum += n;
      return seen.count(sum) > 0;
    });
    if (first == list.end()) first = list.begin();  // an emptied list is undone
    const TStakeRec& rec = stakes[static_cast<std::size_t>(pass)];
    std::string expected;
    for (int n : *first) expected.append(expected.empty() ? "" : ";").append(std::to_string(n));
    ASSERT_EQ(Numbers(rec), expected) << "pass " << pass;
    const TDrawRec& target = draws[static_cast<std::size_t>(last + 1)];
    EXPECT_EQ(rec.DrawNumber, target.Number);
    int matches = 0;
    for (int n : *first) matches += static_cast<int>(std::count(target.Nums, target.Nums + DrawSize, n));
    ASSERT_TRUE(rec.Checked);
    EXPECT_EQ(rec.Matches.Count, matches);
    ++histogram[static_cast<std::size_t>(matches)];
  }
  EXPECT_EQ(summary.Histogram, histogram);
  EXPECT_EQ(summary.StakesChecked, passes);
  EXPECT_EQ(summary.Cost, MoneyFromFloat(1.2) * passes);
  EXPECT_EQ(summary.Prizes, MoneyFromFloat(10) * histogram[3] + MoneyFromFloat(50) * histogram[4]);
  EXPECT_NEAR(static_cast<double>(summary.ExpectedHistogram[3]), passes * 0.0176504, 1e-4);
  EXPECT_EQ(Workspace->DrawsOffset(), 0);
}

}  // namespace

}  // namespace numvex::testing
