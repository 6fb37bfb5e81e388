/*
 * Checks the tools that compare a translation's placeholders with its source, the reader of Qt
 * Linguist .ts files that feeds them, and the hook through which engine texts are translated.
 */
#include "support/translation_check.h"

#include <gtest/gtest.h>

#include "support/translation.h"

namespace numvex {
namespace {

using TList = std::vector<std::string>;

// The printf form with flags and precision and the numbered forms %0:s, %1 and %L3 count; %% and a
// percent sign followed by a blank or by nothing are no placeholders.
TEST(TranslationCheck, PlaceholdersOfBothSyntaxes) {
  const struct {
    const char* Text;
    TList Placeholders;
  } cases[] = {
      {"Ошибка экспорта данных в Microsoft Excel!\r%s", {"%s"}},
      {"( завершено %.0f %% )", {"%.0f"}},
      {"Тираж %.2d, %-8s, %n", {"%.2d", "%-8s", "%n"}},
      {"%0:s и %1:d", {"%0:s", "%1:d"}},
      {"%1 из %2, %L3", {"%1", "%2", "%L3"}},
      {"100%", {}},
      {"50 % скидки", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextPlaceholders(c.Text), c.Placeholders) << c.Text;
}

// printf placeholders must match in order and exact form, while numbered ones may move; every
// numbered one must appear, and a literal % in the translation is ignored.
TEST(TranslationCheck, TranslationsKeepThePlaceholders) {
  const struct {
    const char* Source;
    const char* Translation;
    bool Same;
  } cases[] = {
      {"Тираж %d от %s", "Draw %d of %s", true}, {"Тираж %d от %s", "Draw %s of %d", false},
      {"Тираж %d от %s", "Draw %d", false},      {"Тираж %d", "Draw %.2d", false},
      {"%0:s и %1:d", "%1:d and %0:s", true},    {"%1 из %2", "%2 of %1", true},
      {"%1 из %2", "%1 of %1", false},           {"Готово", "Done 100%", true},
  };
  for (const auto& c : cases) EXPECT_EQ(SamePlaceholders(c.Source, c.Translation), c.Same) << c.Translation;
}

TEST(TranslationCheck, ReadsTheMessagesInUse) {
  const std::string ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>numvex::TStatsTab</name>
    <message>
        <location filename="stats_tab.cpp" line="10"/>
        <source>Строк: &quot;%d&quot; &amp; &lt;всё&gt;</source>
        <translation>Rows: &quot;%d&quot; &amp; &lt;all&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n тиражей</source>
        <translation>
            <numerusform>%n draw</numerusform>
            <numerusform>%n draws</numerusform>
        </translation>
    </message>
    <message>
        <source>Старый %s</source>
        <translation type="vanished">Old %d</translation>
    </message>
    <message>
        <source>Без перевода %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>numvex</name>
    <message>
        <source>Ошибка %s</source>
        <translation>Error %d</translation>
    </message>
</context>
</TS>
)";
  // Entities are decoded, numerus forms become several translations, the vanished message is left
  // out and the unfinished one has no translation: four of five messages remain.
  const std::vector<TTsMessage> messages = ReadTsMessages(ts);
  ASSERT_EQ(messages.size(), 4U);
  EXPECT_EQ(messages[0].Context, "numvex::TStatsTab");
  EXPECT_EQ(messages[0].Source, "Строк: \"%d\" & <всё>");
  EXPECT_EQ(messages[0].Translations, TList{"Rows: \"%d\" & <all>"});
  EXPECT_EQ(messages[1].Translations, (TList{"%n draw", "%n draws"}));
  EXPECT_TRUE(messages[2].Translations.empty());
  // Only the last message is reported, as the vanished Old %d is not checked; the problem names
  // the line where that message opens in the ts text, its context, source and translation.
  const TList problems = CheckTsPlaceholders(ts);
  ASSERT_EQ(problems.size(), 1U);
  EXPECT_EQ(problems[0], "line 29: numvex: \"Ошибка %s\" -> \"Error %d\"");
  // Text that is not a TS document throws.
  EXPECT_THROW(ReadTsMessages("<html></html>"), std::runtime_error);
}

TEST(Translation, EngineTextsGoThroughTheTranslator) {
  // With no translator the text comes back unchanged, and an empty function restores that state.
  EXPECT_EQ(TranslateText("numvex", "Готово"), "Готово");
  SetTextTranslator([](const char* context, const char* text) { return std::string(context) + ":" + text; });
  EXPECT_EQ(TranslateText("numvex", "Готово"), "numvex:Готово");
  SetTextTranslator({});
  EXPECT_EQ(TranslateText("numvex", "Готово"), "Готово");
  // TranslatableText is usable in a constant expression.
  static_assert(TranslatableText("numvex", "Готово")[0] != '\0');
}

}  // namespace
}  // namespace numvex
