#include "workspace/workspace.h"

#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

struct TWorkspaceTest : ::testing::Test {
  testing::TTempDir Dir;
  TRecordingHost Host;
  TWorkspace Workspace{Host, TDataFolder(Dir.Path())};
  int Refreshes = 0;
  int ForcedRefreshes = 0;
  TSubscription Views;

  void SetUp() override {
    Views = Workspace.OnRefreshViews([this](bool force) { ++(force ? ForcedRefreshes : Refreshes); });
  }
};

TEST_F(TWorkspaceTest, FirstStartGivesTheFullSetAndEveryCommandEndsIdle) {
  Workspace.Initialise();
  EXPECT_EQ(Workspace.Combs().CombCount(), FullSetSize);
  EXPECT_EQ(Workspace.CombListModel().Selection().RowCount(), FullSetSize);
  FillArchive(Workspace.Archive(), {1, 2, 3});
  Workspace.CombsExcludeDraws(3);
  EXPECT_EQ(Workspace.Combs().CombCount(), FullSetSize - 3);
  Workspace.CombsUndo();
  EXPECT_EQ(Workspace.Combs().CombCount(), FullSetSize);
  EXPECT_EQ(Workspace.Combs().FilterLog().RowCount(), 0);
  Workspace.CombsUndo();  // a second undo is not possible
  EXPECT_EQ(Workspace.Combs().CombCount(), FullSetSize);
  Workspace.CombsGenerate(2, "1;2;3;4;5;6;7", false);
  EXPECT_EQ(Workspace.Combs().CombCount(), 7);
  EXPECT_EQ(Workspace.Combs().UndoCount(), 0);  // generation drops the undo
  Workspace.CombListModel().Selection().Set(0, true);
  Workspace.CombsFindInDraws(0);
  Workspace.CombsCheckNumbers();
  EXPECT_EQ(Host.MessagesOf(TMessageKind::Information).back(),
            "В текущем списке комбинаций содержится 7 уникальных номеров");
  EXPECT_EQ(Workspace.CombsCopy(), "01 02 03 04 05 06\n");
  Workspace.CombsDeleteSelected();
  EXPECT_EQ(Workspace.Combs().CombCount(), 6);
  EXPECT_EQ(ThrownText([&] { Workspace.CombsPaste("1 2 3 4 5"); }), "Некорректная комбинация: \"1 2 3 4 5\"!");
  EXPECT_EQ(Workspace.Combs().CombCount(), 6);
  EXPECT_EQ(Host.BusyCount(), 0);
  EXPECT_EQ(Host.LastStatus(), "");
}

/// A draw whose archive file cannot be written is no silent success: the failure reaches the caller,
/// the views show the archive in memory, and the busy state is back where it was.
TEST_F(TWorkspaceTest, AnAddedDrawThatCannotBeSavedFails) {
  std::filesystem::create_directory(Workspace.Archive().File());  // a folder where the file should be
  EXPECT_EQ(ThrownText([&] {
              Workspace.AddDraw(MakeDraw(1, {1, 2, 3, 4, 5, 6}));
            }).rfind("Ошибка записи в файл тиражей!\r\r", 0),
            0u);
  EXPECT_EQ(Workspace.Archive().Count(), 1);
  EXPECT_EQ(Refreshes, 1);
  EXPECT_EQ(Host.BusyCount(), 0);
  EXPECT_TRUE(Host.Messages().empty());
}

TEST_F(TWorkspaceTest, GenerationSettingsAreSavedOnRequest) {
  Workspace.CombsGenerate(3, std::string(300, '1'), true);
  TWorkspace reopened(Host, TDataFolder(Dir.Path()));
  EXPECT_EQ(reopened.Generation().Mode, 3);
  EXPECT_EQ(reopened.Generation().Params.size(), GenParamsMaxLength);
}

// Settings and layout files that cannot be read: the defaults, one message each, no write over them.
TEST(TWorkspaceFiles, UnreadableSettingsAndLayoutAreToldAndKept) {
  testing::TTempDir dir;
  TRecordingHost host;
  std::filesystem::create_directory(dir / "Numvex_6aus49.ini");
  std::filesystem::create_directory(dir / "Numvex_6aus49.frm");
  TWorkspace workspace(host, TDataFolder(dir.Path()));
  EXPECT_EQ(workspace.Generation().Mode, 0);
  ASSERT_TRUE(workspace.SettingsReadError());
  EXPECT_TRUE(workspace.SettingsReadError()->starts_with("Ошибка чтения файла конфигурации!\r\r"));
  EXPECT_NE(workspace.SettingsReadError()->find("Numvex_6aus49.ini"), std::string::npos);
  ASSERT_TRUE(workspace.LayoutReadError());
  EXPECT_TRUE(workspace.LayoutReadError()->starts_with("Ошибка загрузки параметров программы!\r\r"));
  workspace.SetDrawsExclude(5);
  workspace.SaveLayout();  // on close: silently nothing
  EXPECT_TRUE(host.MessagesOf(TMessageKind::Error).empty());
  // An explicit save says why it did not happen.
  EXPECT_FALSE(RunCommandGuarded(host, [&] { workspace.CombsGenerate(2, "1;2;3;4;5;6;7", true); }));
  EXPECT_EQ(host.MessagesOf(TMessageKind::Error).size(), 1u);
  EXPECT_EQ(workspace.Combs().CombCount(), 7);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Numvex_6aus49.ini"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Numvex_6aus49.frm"));

  TWorkspace readable(host, TDataFolder(dir / "other"));
  EXPECT_FALSE(readable.SettingsReadError());
  EXPECT_FALSE(readable.LayoutReadError());
}

// Import and export tell what they did through the status text; the command guard shows why they failed.
// Imported draws refresh the views.
TEST_F(TWorkspaceTest, ImportAndExportReportThroughTheHost) {
  WriteFileBytes(Dir / "in.csv", "1;\"2024-04-03\";5;12;19;27;33;44;7\nbad line\n");
  EXPECT_EQ(Workspace.ImportDraws(Dir / "in.csv"), 1);
  EXPECT_EQ(Host.LastStatus(), "Добавлено тиражей: 1, уже в архиве: 0, не прочитано строк: 1");
  EXPECT_EQ(Refreshes, 1);  // the views show the imported draws
  Workspace.ExportDraws(Dir / "out.csv");
  EXPECT_EQ(Host.LastStatus(), "Экспортировано тиражей: 1");
  WriteFileBytes(Dir / "bad.csv", "Datum,Zahlen\n");
  EXPECT_FALSE(RunCommandGuarded(Host, [&] { Workspace.ImportDraws(Dir / "bad.csv"); }));
  ASSERT_EQ(Host.MessagesOf(TMessageKind::Error).size(), 1u);
  EXPECT_NE(Host.MessagesOf(TMessageKind::Error)[0].find("Datum,Zahlen"), std::string::npos);
  EXPECT_FALSE(RunCommandGuarded(Host, [&] { Workspace.ExportDraws(Dir / "no-folder" / "out.csv"); }));
  EXPECT_EQ(Host.MessagesOf(TMessageKind::Error).size(), 2u);
  EXPECT_EQ(Host.LastStatus(), "");
  EXPECT_EQ(Host.BusyCount(), 0);
  EXPECT_EQ(Workspace.Archive().Count(), 1);
}

TEST_F(TWorkspaceTest, DeletingRowsAsksAndIdentifiesDrawsByNumber) {
  FillArchive(Workspace.Archive(), {10, 20, 30, 40, 50});
  Host.ScriptAnswers({false, true});
  EXPECT_FALSE(Workspace.DeleteDrawRows({0, 3}));
  EXPECT_EQ(Workspace.Archive().Count(), 5);
  EXPECT_TRUE(Workspace.DeleteDrawRows({0, 3}));  // draws 50 and 20
  ASSERT_EQ(Workspace.Archive().Count(), 3);
  EXPECT_EQ(Workspace.Archive().Draws()[1].Number, 30);
  EXPECT_EQ(Workspace.Archive().Draws()[2].Number, 40);
  EXPECT_EQ(testing::ReadFileBytes(Workspace.Archive().File()).size(), 3u * 24);
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TWorkspaceTest, EditingForcesTheViewsAndTheOffsetRefreshesThem) {
  FillArchive(Workspace.Archive(), {1, 2, 3});
  Workspace.EditDraw(0, MakeDraw(3, {1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Workspace.Archive().Draws()[2].Nums[5], 6);
  EXPECT_EQ(ForcedRefreshes, 1);
  Workspace.SetDrawsOffset(1);
  Workspace.SetDrawsOffset(1);
  EXPECT_EQ(Refreshes, 1);
}

TEST_F(TWorkspaceTest, DrawListShowsNewestFirstWithOffsetAndChannelColours) {
  Workspace.Archive().Append(MakeDraw(1, {49, 1, 8, 15, 22, 29}, 3, "2024-04-03"));
  Workspace.Archive().Append(MakeDraw(2, {9, 2, 50, 16, 23, 30}, 4));
  TDrawListModel& list = Workspace.DrawList();
  Workspace.SetDrawsOffset(1);
  EXPECT_EQ(list.CellText(0, 0), "2");
  EXPECT_EQ(list.CellText(1, 1), "49");
  EXPECT_EQ(list.CellText(1, 8), "124");
  EXPECT_EQ(list.CellText(1, 9), "2024-04-03");
  EXPECT_EQ(list.CellColor(1, 0), OffsetRowColor);
  EXPECT_EQ(list.CellColor(0, 0), PlainCellColor);
  EXPECT_EQ(list.CellColor(0, 3), OutOfRangeColor);  // 50 has no channel
  Workspace.SetSortedDraws(true, true);
  EXPECT_EQ(list.CellText(1, 1), "1");
  EXPECT_TRUE(Workspace.ReadLayoutBool("SortedDraws", false));
  Workspace.SetColorDraws(false);
  EXPECT_EQ(list.CellColor(1, 1), OffsetRowColor);
  EXPECT_EQ(list.CellColor(0, 1), PlainCellColor);
  EXPECT_EQ(list.CellText(7, 0), "");  // rows outside the list are empty
  EXPECT_EQ(Host.BusyCount(), 0);
}

/// The highlight of the draw list stays on its draws while new draws come in above them, so
/// "Удалить" never takes another draw, and so does the first row on screen; rows of the combination
/// list hold other combinations after every change of the list, so nothing stays selected there.
TEST_F(TWorkspaceTest, DrawSelectionFollowsItsDrawsAndCombinationSelectionClears) {
  FillArchive(Workspace.Archive(), {1, 2, 3, 4, 5});
  Workspace.Archive().Save();
  TRowSelection& draws = Workspace.DrawList().Selection();
  draws.Set(2, true);  // draw 3
  draws.Set(4, true);  // draw 1
  draws.SetCurrent(2);
  draws.SetTop(1);  // draw 4 first on screen
  const auto topNumber = [&] { return Workspace.DrawList().DrawNumberAt(static_cast<int>(draws.Top())); };
  auto selectedNumbers = [&] {
    std::vector<int> numbers;
    for (std::int64_t row = draws.First(); row >= 0; row = draws.Next(row))
      numbers.push_back(Workspace.DrawList().DrawNumberAt(static_cast<int>(row)));
    return numbers;
  };
  Workspace.AddDraw(MakeDraw(6, {1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(selectedNumbers(), (std::vector<int>{3, 1}));
  EXPECT_EQ(Workspace.DrawList().DrawNumberAt(static_cast<int>(draws.Current())), 3);
  EXPECT_EQ(topNumber(), 4);
  Workspace.EditDraw(3, MakeDraw(3, {7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(selectedNumbers(), (std::vector<int>{3, 1}));
  WriteFileBytes(Dir / "in.csv", "7;\"2024-04-03\";5;12;19;27;33;44;7\r\n8;\"2024-04-06\";1;2;3;4;5;6;0\r\n");
  Workspace.ImportDraws(Dir / "in.csv");
  EXPECT_EQ(selectedNumbers(), (std::vector<int>{3, 1}));
  EXPECT_EQ(topNumber(), 4);
  Workspace.SetDrawsOffset(2);
  EXPECT_EQ(selectedNumbers(), (std::vector<int>{3, 1}));
  Host.ScriptAnswers({true});
  EXPECT_TRUE(Workspace.DeleteDrawRows({0}));  // rows move down: nothing stays selected
  EXPECT_TRUE(draws.Empty());
  EXPECT_EQ(draws.Current(), -1);

  TRowSelection& combs = Workspace.CombListModel().Selection();
  const std::vector<std::function<void()>> changes = {
      [&] { Workspace.CombsGenerate(2, "1;2;3;4;5;6;7;8", false); },
      [&] { Workspace.CombsPaste("1 2 3 4 5 6\n1 2 3 4 5 7\n"); },
      [&] { Workspace.CombsExcludeDraws(1); },
      [&] { Workspace.CombsUndo(); },
      [&] { Workspace.CombsOpen(Dir / "list.lcv"); },
  };
  Workspace.Initialise();
  WriteFileBytes(Dir / "list.lcv", "1;2;3;4;5;6\n1;2;3;4;5;8\n");
  for (std::size_t i = 0; i < changes.size(); ++i) {
    combs.Set(0, true);
    combs.SetCurrent(0);
    changes[i]();
    EXPECT_TRUE(combs.Empty()) << i;
    EXPECT_EQ(combs.Current(), -1) << i;
  }
}

TEST_F(TWorkspaceTest, FileDialogsOpenInTheLastFolderOfTheirKindElseTheDataFolder) {
  const std::filesystem::path data = std::filesystem::absolute(Dir.Path());
  EXPECT_EQ(Workspace.FileDialogFolder("csv"), data);
  std::filesystem::create_directory(Dir / "exchange");
  Workspace.RememberFileDialogFolder("csv", Dir / "exchange" / "draws.csv");
  EXPECT_EQ(Workspace.FileDialogFolder("csv"), data / "exchange");
  EXPECT_EQ(Workspace.FileDialogFolder("lcv"), data);
  Workspace.Layout().Flush();
  EXPECT_EQ(TIniFile(Dir / "Numvex_6aus49.frm").ReadString("TFormMain", "LastFolder.csv", ""),
            (data / "exchange").string());
  std::filesystem::remove(Dir / "exchange");  // a folder that is gone gives the data folder again
  EXPECT_EQ(Workspace.FileDialogFolder("csv"), data);
}

}  // namespace
}  // namespace numvex::testing
