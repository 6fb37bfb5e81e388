// Tests of the statistic registry: registration, descriptors and what a configuration change outdates.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/NumvexFilters.h"

#include <gtest/gtest.h>

#include <set>

#include "stats/framework/prefetch.h"
#include "stats/framework/stat_registry.h"
#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

std::vector<std::string> Codes(const TStatList& list) {
  std::vector<std::string> codes;
  for (int i = 0; i < list.Count(); ++i) codes.push_back(list.Item(i).Code());
  return codes;
}

// The registry begins with the number classes in this exact order, and the positional classes form
// one contiguous run from POS1 to POE1.
TEST(TStatList, RegistersTheTableInOrder) {
  TStatFixture f;
  const auto codes = Codes(f.List);
  const std::vector<std::string> numbers = {"NUMS", "DIGS", "EVEN", "EVNV", "SMAL", "SMLV", "PRIM", "PRMV"};
  ASSERT_GE(codes.size(), numbers.size());
  EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), codes.begin()));
  const auto pos = std::find(codes.begin(), codes.end(), "POS1");
  ASSERT_NE(pos, codes.end());
  EXPECT_EQ(std::vector<std::string>(pos, pos + 7),
            (std::vector<std::string>{"POS1", "POS2", "POS3", "POS4", "POS5", "POS6", "POE1"}));
  // Find ignores letter case ("nums" finds item 0) and matches only whole codes, so the prefix
  // "POS" finds nothing.
  EXPECT_EQ(f.List.Find("nums"), &f.List.Item(0));
  EXPECT_EQ(f.List.Find("POS"), nullptr);
}

TEST(TStatList, EveryDescriptorIsSound) {
  TStatFixture f;
  std::set<std::string> seen;
  for (int i = 0; i < f.List.Count(); ++i) {
    const TStatMethod& method = f.List.Item(i);
    // Codes must be unique across the whole registry; a second insert of the same code returns
    // false and names the duplicate.
    EXPECT_TRUE(seen.insert(method.Code()).second) << "duplicate " << method.Code();
    auto stat = f.List.CreateStat(i);
    ASSERT_NE(stat, nullptr);
    // The factory must hand its statistic the same parameter the descriptor was registered with.
    EXPECT_EQ(stat->Param, method.Param);
    // The graph follows from the class the factory makes.
    const bool graph = dynamic_cast<TCustomGraphStat*>(stat.get()) != nullptr;
    EXPECT_EQ(graph, method.StatClass.HasGraph()) << method.Code();
    // No class carries FlagG in its flags; whether a method is a graph is judged only from the
    // class the factory creates.
    EXPECT_EQ(method.StatClass.Flags & FlagG, 0) << method.Code();
  }
}

TEST(TStatList, EmptyParameterRangeRegistersNothing) {
  // A range whose first value is above its last, {0, -1}, yields no methods, so only NUMS and DIGS
  // from the neighbouring entries are registered.
  static constexpr TStatClass Empty = {.CodeFormat = "CHN%d", .HasParam = true, .Params = {0, -1}};
  TStatFixture f;
  const auto nums = RegistrationTable();
  std::vector<const TStatClass*> table = {nums[0], &Empty, nums[1]};
  // BuildRegistry replaces the fixture's registry, so the list then holds only this table's
  // methods.
  f.List.BuildRegistry(table);
  EXPECT_EQ(Codes(f.List), (std::vector<std::string>{"NUMS", "DIGS"}));
}

TEST(TStatMethod, AClassThatReadsAFormulaPutsItIntoItsCaption) {
  // The range {1, 3} registers SHR1 to SHR3, and "%%s" survives the parameter formatting as "%s",
  // which WithFormula later fills with the method's formula.
  static constexpr TStatClass Shredding = {.CodeFormat = "SHR%d",
                                           .CaptionFormat = "Метод шинковки %d: %%s",
                                           .Group = TStatGroup::Shredding,
                                           .Config = UsesFormula,
                                           .HasParam = true,
                                           .Params = {1, 3}};
  TStatList list;
  const std::vector<const TStatClass*> table = {&Shredding};
  list.BuildRegistry(table);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(0).WithFormula(list.Item(0).DefaultCaption()), "Метод шинковки 1: (n1+n2+n3)/(n4+n5+n6)");
  EXPECT_EQ(list.Item(2).Formula, "(n1+n3+n5)/(n2+n4+n6)");
  // A user caption is not a format: only "%s" is replaced, whatever else it holds.
  EXPECT_EQ(list.Item(1).WithFormula("100% %d"), "100% %d");
  // Every "%s" is replaced by the formula, while "%d", "%%" and "%n" stay as literal text.
  EXPECT_EQ(list.Item(1).WithFormula("%d%% %s, %s %n"), "%d%% (n4+n5+n6)/(n1+n2+n3), (n4+n5+n6)/(n1+n2+n3) %n");
  // A class that reads no formula gets none, whatever its group.
  EXPECT_EQ(TStatFixture().Method("NUMS").Formula, "");
}

/// What a change of each part of the configuration outdates follows from what the classes read.
TEST(ConfigChangeGroups, FollowFromTheClassesThatReadTheChangedPart) {
  // Each case copies the default configuration, changes one part, and compares the outdated groups
  // with the default.
  const TStatConfig before;
  TStatConfig channels = before;
  channels.ChannelSize = 5;
  EXPECT_EQ(ConfigChangeGroups(before, channels), TGroupSet::Of(TStatGroup::Channels));
  TStatConfig columns = before;
  columns.MatrixCols = 8;
  EXPECT_EQ(ConfigChangeGroups(before, columns), TGroupSet::Of(TStatGroup::Matrix));
  TStatConfig segments = before;
  // Changing a single segment entry outdates Segments alone, not Matrix, even though both groups
  // deal with the matrix.
  segments.MatrixSegments[3] = 2;
  EXPECT_EQ(ConfigChangeGroups(before, segments), TGroupSet::Of(TStatGroup::Segments));
  TStatConfig both = columns;
  both.ChannelSize = 5;
  // Changing two parts outdates the union of the groups each part alone would outdate.
  EXPECT_EQ(ConfigChangeGroups(before, both), TGroupSet::Of(TStatGroup::Matrix) | TGroupSet::Of(TStatGroup::Channels));
  TStatConfig formula = before;
  formula.FormulaDigits[2] = 3;
  EXPECT_EQ(ConfigChangeGroups(before, formula), TGroupSet::Of(TStatGroup::Shredding));
  TStatConfig stakes = before;
  stakes.Cost = 12345;
  stakes.Weights.Count = 2;
  // No class reads the cost or the weights, so changing them outdates no group.
  EXPECT_TRUE(ConfigChangeGroups(before, stakes).Empty());
}

/// The side file of a full set names exactly the parts its class reads.
TEST(PrefetchSignature, NamesTheConfigurationTheClassReads) {
  TStatFixture f;
  const std::string nums = PrefetchSignature(f.List, f.Method("NUMS"));
  // NUMS reads no configuration, so its signature is only the header line and the code.
  EXPECT_EQ(nums, "Numvex full set 1\nCode=NUMS\n");
  EXPECT_NE(PrefetchSignature(f.List, f.Method("CHAN")).find("ChannelSize=7\n"), std::string::npos);
  EXPECT_NE(PrefetchSignature(f.List, f.Method("COLN")).find("MatrixCols=7\n"), std::string::npos);
  const std::string segments = PrefetchSignature(f.List, f.Method("SGMC"));
  // The default segment setting is one '1' per ball, and a segment method's signature leaves the
  // column count out.
  EXPECT_NE(segments.find("MatrixSegments=" + std::string(BallCount, '1')), std::string::npos);
  EXPECT_EQ(segments.find("MatrixCols"), std::string::npos);
  EXPECT_NE(PrefetchSignature(f.List, f.Method("SHR2")).find("Formula=(n4+n5+n6)/(n1+n2+n3)\nDigits=2\n"),
            std::string::npos);
}

}  // namespace
}  // namespace numvex::testing
