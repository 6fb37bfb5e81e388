// Tests of the favourites manager's engine side: the tree by group, ticks, captions and options
// through the filters file into a new session, and the names export and import.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/favorites_editor.h"

#include <gtest/gtest.h>

#include "stats/framework/statistics_session.h"
#include "stats/stat_fixture.h"
#include "support/ini_file.h"
#include "support/text_encoding.h"
#include "workspace/workspace.h"

namespace numvex::testing {
namespace {

struct TFavoritesEditorTest : ::testing::Test {
  TTempDir Dir;
  TRecordingHost Host;
  TWorkspace Workspace{Host, TDataFolder(Dir.Path())};
  TStatisticsSession Session{Workspace};

  void SetUp() override { Session.Setup(); }
  static TFavoritePlace Find(const TFavoritesEditor& editor, const std::string& code) {
    for (std::size_t g = 0; g < editor.Groups().size(); ++g)
      for (std::size_t m = 0; m < editor.Groups()[g].Methods.size(); ++m)
        if (editor.Groups()[g].Methods[m].Code == code) return {static_cast<int>(g), static_cast<int>(m)};
    throw std::runtime_error("no method " + code);
  }
  static std::vector<std::string> Codes(const TStatisticsSession& session) {
    std::vector<std::string> codes;
    for (const TMethodEntry& entry : session.MethodEntries()) codes.push_back(entry.Code);
    return codes;
  }
};

TEST_F(TFavoritesEditorTest, TheTreeHoldsEveryListedMethodUnderItsGroup) {
  const TFavoritesEditor editor(Session);
  ASSERT_FALSE(editor.Groups().empty());
  EXPECT_EQ(editor.Groups().front().Caption, GroupDisplayCaption(0));
  EXPECT_EQ(editor.Groups().front().Methods.front().Code, "NUMS");
  std::size_t methods = 0;
  for (const TFavoriteGroup& group : editor.Groups()) methods += group.Methods.size();
  EXPECT_EQ(static_cast<int>(methods), static_cast<int>(Session.MethodEntries().size()));
  EXPECT_EQ(editor.CountText(), "всего " + std::to_string(Session.Registry().Count()) + " методов");
  // A shredding method shows its caption pattern, not its formula.
  EXPECT_EQ(editor.Method(Find(editor, "SHR1")).Caption, Session.Registry().Find("SHR1")->DefaultCaption());
  EXPECT_NE(editor.Method(Find(editor, "SHR1")).Caption.find("%s"), std::string::npos);
}

/// Ticks, an own caption, a default caption typed in other letter case and the three options reach a
/// session that reads the filters file anew; the group switches tick whole groups.
TEST_F(TFavoritesEditorTest, ChoicesRoundTripThroughTheFiltersFile) {
  {
    TFavoritesEditor editor(Session);
    editor.TickAll(false);
    editor.TickGroup(Find(editor, "SUMS").Group, true);
    editor.TickGroup(Find(editor, "SUMS").Group, false);
    editor.SetTicked(Find(editor, "SUMS"), true);
    editor.Toggle(Find(editor, "EVEN"));
    editor.Rename(Find(editor, "SUMS"), "Моя сумма");
    editor.Rename(Find(editor, "EVEN"), UpperCase(Session.Registry().Find("EVEN")->DefaultCaption()));
    editor.Ordered = true;
    editor.ShowGroupName = false;
    editor.ShowMethodFlags = false;
    editor.Apply();
    Session.SaveFavorites();
  }
  EXPECT_EQ(Codes(Session), (std::vector<std::string>{"EVEN", "SUMS"}));
  TStatisticsSession reread{Workspace};
  reread.Setup();
  EXPECT_EQ(Codes(reread), (std::vector<std::string>{"EVEN", "SUMS"}));
  const TStatPreferences& preferences = reread.Preferences();
  EXPECT_EQ(preferences.CustomCaption(*reread.Registry().Find("SUMS")), "Моя сумма");
  EXPECT_EQ(preferences.CustomCaption(*reread.Registry().Find("EVEN")), "");
  EXPECT_TRUE(preferences.Ordered);
  EXPECT_FALSE(preferences.ShowGroupName);
  EXPECT_FALSE(preferences.ShowMethodFlags);
  EXPECT_EQ(reread.MethodEntries().back().Name, "Моя сумма");
  // Unticking every method makes every method a favourite again; so does the reset.
  TFavoritesEditor editor(reread);
  EXPECT_TRUE(editor.Method(Find(editor, "SUMS")).Ticked);
  EXPECT_FALSE(editor.Method(Find(editor, "NUMS")).Ticked);
  editor.TickAll(false);
  editor.Apply();
  EXPECT_TRUE(reread.Preferences().AllFavorites());
  reread.Preferences().SetFavoritesText("EVEN");
  reread.ResetFavorites();
  TStatisticsSession reset{Workspace};
  reset.Setup();
  EXPECT_TRUE(reset.Preferences().AllFavorites());
}

/// The export writes every caption and leaves the registry's as saved; the import reads the file's
/// user captions into the registry at once, before any Apply.
TEST_F(TFavoritesEditorTest, NamesExportAndImport) {
  const std::filesystem::path names = Dir.Path() / "names.flt";
  {
    TFavoritesEditor editor(Session);
    editor.Rename(Find(editor, "SUMS"), "Сумма по-моему");
    editor.ExportNames(names);
    EXPECT_EQ(editor.Method(Find(editor, "SUMS")).Caption, "Сумма по-моему");
  }
  const TStatMethod& sums = *Session.Registry().Find("SUMS");
  EXPECT_EQ(Session.Preferences().CustomCaption(sums), "");
  const TIniFile file(names);
  EXPECT_EQ(file.ReadString(Session.Preferences().CaptionsSection(), "SUMS", ""), "Сумма по-моему");
  EXPECT_EQ(file.ReadString(Session.Preferences().CaptionsSection(), "EVEN", ""),
            Session.Registry().Find("EVEN")->DefaultCaption());
  TFavoritesEditor other(Session);
  other.ImportNames(names);
  EXPECT_EQ(Session.Preferences().CustomCaption(sums), "Сумма по-моему");
  EXPECT_EQ(other.Method(Find(other, "SUMS")).Caption, "Сумма по-моему");
  EXPECT_TRUE(Host.IsIdle());
}

}  // namespace
}  // namespace numvex::testing
