// Text between markers and unquoting.
#include "core/text_markers.h"

#include <gtest/gtest.h>

#include "core/draw_helpers.h"
#include "support/text_encoding.h"

namespace numvex {
namespace {

// Short names for the three ways a missing end marker is handled.
constexpr auto Raise = TMarkerMode::Raise;
constexpr auto Empty = TMarkerMode::Empty;
constexpr auto ToEnd = TMarkerMode::ToEnd;

// Unquote trims blanks and removes one pair of enclosing quotes, turning each doubled quote inside
// into one. A lone quote, an unclosed quote, or doubled quotes with no enclosing pair stay as
// written.
TEST(Unquote, QuotesAndDoubledQuotes) {
  struct TCase {
    const char* Text;
    const char* Expected;
  };
  const TCase cases[] = {
      {"\"a\"\"b\"", "a\"b"}, {"  \"x\"  ", "x"}, {"\"\"", ""},          {"\"", "\""},       {"\"a\"\"\"b\"", "a\"\"b"},
      {"a\"\"b", "a\"\"b"},   {"\"a", "\"a"},     {"  plain ", "plain"}, {"\"\"\"\"", "\""}, {"\" in \"", " in "},
  };
  for (const auto& c : cases) EXPECT_EQ(Unquote(c.Text), c.Expected) << c.Text;
}

// Markers match in any letter case, Cyrillic included. The text found is trimmed and unquoted, as
// the date and the padded cell show.
TEST(TextBetween, MarkersMatchRegardlessOfCase) {
  EXPECT_EQ(TextBetween("a<B>x</b>c", "<b>", "</b>", Raise), "x");
  EXPECT_EQ(TextBetween("<TD> Тираж </td><td>2</td>", "<td>", "</TD>", Raise), "Тираж");
  EXPECT_EQ(TextBetween("ДАТА: \"2024-01-03\";", "дата:", ";", Raise), "2024-01-03");
  EXPECT_EQ(TextBetween("a<b>x</b>c", "<i>", "</i>", Raise), "");      // no start marker
  EXPECT_EQ(TextBetween("key=value", "key=", "", Raise), "value");     // no end marker: to the end
  EXPECT_EQ(TextBetween("</b>a<b>x</b>", "<b>", "</b>", Raise), "x");  // end searched after start
}

// ToEnd takes the rest of the text and Empty gives "". Raise throws TParseError, whose message
// quotes both markers and the searched text.
TEST(TextBetween, MissingEndMarkerFollowsTheMode) {
  EXPECT_EQ(TextBetween("a<b>x", "<b>", "</b>", ToEnd), "x");
  EXPECT_EQ(TextBetween("a<b>x", "<b>", "</b>", Empty), "");
  try {
    TextBetween("a<b>x", "<b>", "</b>", Raise);
    ADD_FAILURE() << "no error";
  } catch (const TParseError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Не удалось найти пару идентификаторов \"<b>\" - \"</b>\" в тексте\r\r[a<b>x]!");
  }
}

// The inner pair is looked for only inside the outer one, so the first <i> before <table> is
// skipped. A missing outer pair gives "" whatever the mode. With ToEnd a missing inner end runs to
// the end of the outer text.
TEST(TextBetweenInner, InnerPairWithinTheOuterOne) {
  const std::string page = "<p>skip <i>no</i></p><table><i>yes</i></table>";
  EXPECT_EQ(TextBetweenInner(page, "<table>", "</table>", "<i>", "</i>", Raise), "yes");
  EXPECT_EQ(TextBetweenInner(page, "<ul>", "</ul>", "<i>", "</i>", Raise), "");
  EXPECT_THROW(TextBetweenInner(page, "<table>", "</table>", "<i>", "</b>", Raise), TParseError);
  EXPECT_EQ(TextBetweenInner(page, "<table>", "</table>", "<i>", "</b>", Empty), "");
  EXPECT_EQ(TextBetweenInner(page, "<table>", "</table>", "<i>", "</b>", ToEnd), "yes</i>");
}

// Each cut returns the text between the markers and removes everything up to and including the end
// marker. The start marker matches in any case, as "<TD>" shows.
TEST(CutBetween, ConsumesUpToTheEndMarker) {
  std::string text = "<td>1</td><TD> 2 </TD><td>3";
  EXPECT_EQ(CutBetween(text, "<td>", "</td>", Raise), "1");
  EXPECT_EQ(text, "<TD> 2 </TD><td>3");
  EXPECT_EQ(CutBetween(text, "<td>", "</td>", Raise), "2");
  EXPECT_EQ(text, "<td>3");
  EXPECT_EQ(CutBetween(text, "<b>", "</b>", Raise), "");
  EXPECT_EQ(text, "<td>3");  // no start marker: unchanged
  EXPECT_THROW(CutBetween(text, "<td>", "</td>", Raise), TParseError);
  EXPECT_EQ(text, "<td>3");  // the error leaves the text alone
  EXPECT_EQ(CutBetween(text, "<td>", "</td>", ToEnd), "3");
  EXPECT_EQ(text, "");
}

TEST(CutBetween, ALoopOfCutsAlwaysEnds) {
  // With the mode that gives an empty result a missing end marker still consumes the text,
  // so "while the start marker occurs, cut" cannot run forever.
  std::string text = "<td>1</td><td>2";
  // The guard caps the loop at ten cuts should a cut ever leave the start marker in place.
  std::vector<std::string> cells;
  for (int guard = 0; FindText(text, "<td>") != std::string::npos && guard < 10; ++guard)
    cells.push_back(CutBetween(text, "<td>", "</td>", Empty));
  EXPECT_EQ(cells, (std::vector<std::string>{"1", ""}));
  EXPECT_EQ(text, "");
  text = "a=1";
  // An empty end marker cuts to the end and consumes all of the text.
  EXPECT_EQ(CutBetween(text, "a=", "", Raise), "1");
  EXPECT_EQ(text, "");
}

// Text before the first marker is thrown away. The segment up to the next marker is returned
// trimmed and unquoted, and that next marker stays in the text for the following cut. The last
// segment takes the rest.
TEST(CutSegment, SplitsAtEveryMarker) {
  std::string text = "head|a| b |\"c\"";
  EXPECT_EQ(CutSegment(text, "|"), "a");
  EXPECT_EQ(text, "| b |\"c\"");
  EXPECT_EQ(CutSegment(text, "|"), "b");
  EXPECT_EQ(CutSegment(text, "|"), "c");
  EXPECT_EQ(text, "");
  EXPECT_EQ(CutSegment(text, "|"), "");
}

// The next marker is searched for only from one character past the end of the first, so the second
// "|" becomes part of the segment. Markers match in any case.
TEST(CutSegment, AMarkerRightAfterTheFirstIsNotSeen) {
  std::string text = "||x|y";
  EXPECT_EQ(CutSegment(text, "|"), "|x");
  EXPECT_EQ(text, "|y");
  text = "<TR>a<tr>b";
  EXPECT_EQ(CutSegment(text, "<tr>"), "a");
  EXPECT_EQ(text, "<tr>b");
}

// An absent or empty marker returns "" and leaves the text alone. A marker at the very end gives
// an empty segment and consumes the text.
TEST(CutSegment, AbsentOrEmptyMarkerLeavesTheText) {
  std::string text = "abc";
  EXPECT_EQ(CutSegment(text, "|"), "");
  EXPECT_EQ(CutSegment(text, ""), "");
  EXPECT_EQ(text, "abc");
  text = "abc|";
  EXPECT_EQ(CutSegment(text, "|"), "");
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace numvex
