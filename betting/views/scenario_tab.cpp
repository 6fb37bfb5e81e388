// The tab "Сценарий".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/scenario_tab.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "betting/views/report_list.h"
#include "stats/framework/statistics_session.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "workspace/views/list_item_models.h"
#include "workspace/workspace.h"

namespace numvex {

/// The scenario lines as the list "lvScript" shows them.
class TScenarioItemModel : public TEngineTableModel {
 public:
  // Holds references, so every call reads the scenario as it is now. Refresh must be called when
  // the scenario changes.
  TScenarioItemModel(const TScenario& scenario, const TStatList& registry, QObject* parent)
      : TEngineTableModel(parent), FScenario(scenario), FRegistry(registry) {}
  // A flat list, so any valid parent index has no rows.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FScenario.Count(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // Each cell's text is computed per call from the scenario line and the statistics registry.
    // Only DisplayRole is served.
    return ToQt(FScenario.CellText(index.row(), index.column(), FRegistry));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return ToQt(TranslateText("numvex", TScenario::ColumnHeader(section)));
  }

 protected:
  // The column count comes from TScenario, in step with ColumnHeader and CellText.
  int ColumnTotal() const override { return TScenario::ColumnCount; }

 private:
  const TScenario& FScenario;
  const TStatList& FRegistry;
};

namespace {

/// The keys of the tab's actions (F9, Ctrl+F9, Ins, Del) are the window's keys for stakes and draws as
/// well: inside the scenario list they run the tab's actions, elsewhere the window's.
class TTabKeys : public QObject {
 public:
  // Parented to the list, so the filter is destroyed with it. WidgetShortcut keeps Qt from firing
  // these shortcuts window-wide. The filter below fires them for keys that reach the list.
  TTabKeys(QWidget* list, std::vector<QAction*> actions) : QObject(list), FActions(std::move(actions)) {
    for (QAction* action : FActions) action->setShortcutContext(Qt::WidgetShortcut);
    list->installEventFilter(this);
  }

  // On ShortcutOverride a matching key is accepted, which makes Qt deliver it to the list as a key
  // press instead of a window shortcut, and the filter returns false. On that KeyPress the action
  // runs if enabled and the key is consumed. A disabled matching action still swallows the key.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The combination includes the modifiers, so Ctrl+F9 does not match the F9 action.
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : FActions) {
      if (action->shortcut().isEmpty() || action->shortcut() != pressed) continue;
      event->accept();
      if (event->type() == QEvent::KeyPress && action->isEnabled()) action->trigger();
      return event->type() == QEvent::KeyPress;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::vector<QAction*> FActions;
};

// Two rows of buttons: the file and run actions, then the editing of the lines.
constexpr const char* FileButtons[] = {"ScriptOpen", "ScriptSave", "ScriptLoad",
                                       "ScriptRun",  "ScriptTest", "ScriptStop"};
// Each name must match a Name in ActionLines. LogToggle and LogsDelete have no buttons and appear
// only in the menu.
constexpr const char* EditButtons[] = {"ScriptAdd", "ScriptEmpty", "ScriptClone", "ScriptEdit",
                                       "ScriptDel", "ScriptClr",   "ScriptUp",    "ScriptDown"};

}  // namespace

// The table is built once and is static. GuardedActionTable calls Run and Enabled as member
// pointers, and Tag picks the direction for Move and the mode for Run. This order is also the menu
// order.
std::span<const TScenarioTab::TLine> TScenarioTab::ActionLines() {
  using T = TScenarioTab;
  // "Стоп" works while the scenario runs, when the rest of the program is busy.
  static constexpr TLine Lines[] = {
      {.Name = "ScriptOpen",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть файл сценария"),
       .Run = &T::OpenFile,
       .Enabled = &T::Stopped},
      {.Name = "ScriptSave",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сохранить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сохранить сценарий в файл"),
       .Run = &T::SaveFile,
       .Enabled = &T::HasLines},
      {.Name = "ScriptAdd",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить фильтры"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить строку сценария"),
       .Key = {.Combined = Qt::Key_Insert},
       .Run = &T::AddLine,
       .Enabled = &T::Stopped},
      {.Name = "ScriptEmpty",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить разделитель"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить пустую строку"),
       .Run = &T::AddSeparator,
       .Enabled = &T::HasLines},
      {.Name = "ScriptLoad",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить сценарий"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить строки из файла сценария"),
       .Run = &T::AppendFile,
       .Enabled = &T::Stopped},
      {.Name = "ScriptClone",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Клонировать"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Создать новую строку по выделенной"),
       .Run = &T::CloneLine,
       .Enabled = &T::FirstSelectedIsLine},
      {.Name = "ScriptEdit",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Изменить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Изменить выделенную строку"),
       .Run = &T::EditSelected,
       .Enabled = &T::FirstSelectedIsLine},
      {.Name = "ScriptDel",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить выделенные строки"),
       .Key = {.Combined = Qt::Key_Delete},
       .Run = &T::DeleteSelected,
       .Enabled = &T::HasSelection},
      {.Name = "ScriptClr",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить все"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить все строки сценария"),
       .Run = &T::ClearAll,
       .Enabled = &T::HasLines},
      {.Name = "ScriptUp",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Переместить вверх"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Переместить строку вверх"),
       .Run = &T::Move,
       .Enabled = &T::CanMove,
       .Tag = -1},
      {.Name = "ScriptDown",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Переместить вниз"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Переместить строку вниз"),
       .Run = &T::Move,
       .Enabled = &T::CanMove,
       .Tag = 1},
      {.Name = "ScriptRun",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Прогноз"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выполнить сценарий для текущего тиража и смещения"),
       .Key = {.Combined = Qt::Key_F9},
       .Run = &T::Run,
       .Enabled = &T::Runnable,
       .Tag = 0},
      {.Name = "ScriptTest",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Тест"),
       .Hint =
           QT_TRANSLATE_NOOP("numvex::TActionLine", "Тестирование сценария на основе результатов предыдуших тиражей"),
       .Key = {.Combined = (Qt::CTRL | Qt::Key_F9).toCombined()},
       .Run = &T::Run,
       .Enabled = &T::Runnable,
       .Tag = 1},
      {.Name = "ScriptStop",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Стоп"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Остановить выполнение сценария"),
       .Run = &T::Stop,
       .Enabled = &T::StopAllowed,
       .AnyTime = true},
      {.Name = "LogToggle",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Журнал выполнения сценария"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine",
                                 "Создание подробного журнала выполнения сценария для анализа его работы"),
       .Run = &T::ToggleLog,
       .Enabled = &T::Stopped,
       .Checked = &T::LogEnabled},
      {.Name = "LogsDelete",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить журналы выполнения сценариев"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить все файлы журналов"),
       .Run = &T::DeleteLogs,
       .Enabled = &T::Stopped},
  };
  // The span views the static array, so it stays valid for the program's life.
  return Lines;
}

TScenarioTab::TScenarioTab(THost& host, TWorkspace& workspace, TStatisticsSession& stats, TScenario& scenario,
                           TScenarioRunner& runner, QWidget* parent)
    : QWidget(parent), FHost(host), FWorkspace(workspace), FStats(stats), FScenario(scenario), FRunner(runner) {
  setObjectName("tsScript");
  const auto filter = tr("Файлы сценариев (*.lsc)");
  // All file, input and journal interaction goes through FPrompts, so each prompt can be replaced
  // by a function that answers without a dialog.
  FPrompts.OpenFile = [this, filter] { return QFileDialog::getOpenFileName(this, {}, {}, filter); };
  FPrompts.SaveFile = [this, filter] {
    QString file = QFileDialog::getSaveFileName(this, {}, {}, filter);
    // ".lsc" is added when missing. For example, "plan" becomes "plan.lsc" and "plan.lsc" stays as
    // is. A canceled dialog returns "".
    if (!file.isEmpty() && !file.endsWith(QStringLiteral(".lsc"))) file += QStringLiteral(".lsc");
    return file;
  };
  // Cancel gives nullopt, which every caller treats as "leave the scenario unchanged".
  FPrompts.EditLine = [](TFormScript& dialog) -> std::optional<std::string> {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
  };
  // The default is min(10, maximum) within 1..maximum. For example, maximum 4 suggests 4. Cancel
  // returns 0.
  FPrompts.TestCount = [this](int maximum) {
    bool ok = false;
    const int count = QInputDialog::getInt(this, tr("Количество тестов"), tr("Укажите количество тестов:"),
                                           std::min(10, maximum), 1, maximum, 1, &ok);
    return ok ? count : 0;
  };
  FPrompts.OpenJournal = [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
  // The journal setting comes from the layout and is off when none is stored.
  FRunner.Log().SetFileEnabled(FWorkspace.ReadLayoutBool("ScriptLogEnabled", false));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  // UpdateActions is passed as the callback, and each action's enabled state comes from its line's
  // Enabled member.
  FActions = GuardedActionTable(*this, this, host, ActionLines(), &TScenarioTab::UpdateActions);
  // One button row per array: file and run actions first, then line editing.
  for (const auto& row : {std::span<const char* const>(FileButtons), std::span<const char* const>(EditButtons)}) {
    auto* buttons = new QHBoxLayout;
    FActions->AddButtons(buttons, this, row);
    buttons->addStretch();
    layout->addLayout(buttons);
  }
  FModel = new TScenarioItemModel(scenario, stats.Registry(), this);
  FList = new QTableView(this);
  SetUpReportList(FList, "lvScript");
  FList->setModel(FModel);
  for (int column = 0; column < TScenario::ColumnCount; ++column) FList->setColumnWidth(column, 200);
  // Goes through the edit action, whose handler EditSelected checks FirstSelectedIsLine again. A
  // double click on a separator or during a run therefore changes nothing.
  connect(FList, &QTableView::doubleClicked, this, [this] { Action("ScriptEdit")->trigger(); });
  std::vector<QAction*> keyed;
  // Only actions with a shortcut go to TTabKeys. They are the ones whose keys clash with the
  // window's.
  for (const TLine& line : ActionLines())
    if (!Action(line.Name)->shortcut().isEmpty()) keyed.push_back(Action(line.Name));
  // TTabKeys is parented to the list, which owns and deletes it.
  new TTabKeys(FList, std::move(keyed));
  layout->addWidget(FList, 1);
  FResult = new QLabel(this);
  FResult->setTextFormat(Qt::PlainText);
  FResult->setWordWrap(true);
  layout->addWidget(FResult);
  FStatus = new QLabel(this);
  FStatus->setTextFormat(Qt::PlainText);
  layout->addWidget(FStatus);
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });
  // FChanged keeps the subscription. Every scenario change refreshes the model, the status line
  // and the actions.
  FChanged = FScenario.OnChanged([this] { Refresh(); });
  FRunner.OnStatus([this] { ShowStatus(); });
  Refresh();
}

TScenarioTab::~TScenarioTab() = default;

QAction* TScenarioTab::Action(const char* name) const { return FActions->Action(QString::fromLatin1(name)); }

// A separator is put before the ScriptAdd, ScriptRun and LogToggle groups. The separators are new
// actions on each call, parented to the tab.
std::vector<QAction*> TScenarioTab::MenuActions() const {
  std::vector<QAction*> menu;
  for (const TLine& line : ActionLines()) {
    const std::string_view name = line.Name;
    if (name == "ScriptAdd" || name == "ScriptRun" || name == "LogToggle") {
      auto* separator = new QAction(const_cast<TScenarioTab*>(this));
      separator->setSeparator(true);
      menu.push_back(separator);
    }
    menu.push_back(Action(line.Name));
  }
  return menu;
}

// An empty name means the dialog was canceled. Load with false replaces the lines, while
// AppendFile passes true to add them.
void TScenarioTab::OpenFile(const TLine&) {
  const QString file = FPrompts.OpenFile();
  if (!file.isEmpty()) FScenario.Load(FromQt(file), false);
}

void TScenarioTab::AppendFile(const TLine&) {
  const QString file = FPrompts.OpenFile();
  if (!file.isEmpty()) FScenario.Load(FromQt(file), true);
}

void TScenarioTab::SaveFile(const TLine&) {
  const QString file = FPrompts.SaveFile();
  if (!file.isEmpty()) FScenario.Save(FromQt(file));
}

// Appends an empty line as the separator and selects it.
void TScenarioTab::AddSeparator(const TLine&) {
  FScenario.Append("");
  SelectRow(FScenario.Count() - 1);
}

// Flips the journal setting and writes it to the layout, so the constructor restores it next time.
void TScenarioTab::ToggleLog(const TLine&) {
  FRunner.Log().SetFileEnabled(!FRunner.Log().FileEnabled());
  FWorkspace.WriteLayoutBool("ScriptLogEnabled", FRunner.Log().FileEnabled());
}

void TScenarioTab::DeleteLogs(const TLine&) {
  const auto files = TScriptLog::FindJournals(FWorkspace.DataFolder().Path());
  // When no journals are found, only an information box appears.
  if (files.empty()) return FHost.ShowInformation(TranslateText("numvex", "Файлы журналов не найдены!"));
  TStatusScope status(FHost, TranslateText("numvex", "Поиск файлов журналов..."));
  int deleted = 0;
  std::string failed;
  // Each removal reports its own error and the loop goes on. For example, with 3 journals and 1
  // failing, the warning reads 2 of 3 and lists the failed file with its error.
  for (const auto& file : files) {
    std::error_code error;
    if (std::filesystem::remove(file, error))
      ++deleted;
    else
      failed.append(file.filename().string()).append(": ").append(error.message()).append("\r");
  }
  const std::string summary =
      Format(TranslateText("numvex", "Удалено файлов журналов: %d из %d."), {deleted, static_cast<int>(files.size())});
  if (failed.empty())
    FHost.ShowInformation(summary);
  else
    FHost.ShowWarning(summary + "\r\r" + failed);
}

// Every editing action depends on this, so nothing can change the lines during a run.
bool TScenarioTab::Stopped(const TLine&) const { return !FRunner.Running(); }

bool TScenarioTab::HasLines(const TLine& line) const { return Stopped(line) && !FScenario.Empty(); }

bool TScenarioTab::HasSelection(const TLine& line) const { return Stopped(line) && !SelectedRows().empty(); }

// Uses the topmost selected row. Tag -1 (up) needs a row above it; Tag 1 (down) needs a row below
// it. For example, with 5 lines and row 4 selected, up is allowed and down is not.
bool TScenarioTab::CanMove(const TLine& line) const {
  if (!HasSelection(line)) return false;
  const int row = SelectedRows().front();
  return line.Tag < 0 ? row > 0 : row < FScenario.Count() - 1;
}

// A run also needs at least one draw in the archive.
bool TScenarioTab::Runnable(const TLine& line) const { return HasLines(line) && !FWorkspace.Archive().Draws().empty(); }

// Once a stop is requested, Stop is disabled until the run ends.
bool TScenarioTab::StopAllowed(const TLine&) const { return FRunner.Running() && !FRunner.StopRequested(); }

bool TScenarioTab::LogEnabled(const TLine&) const { return FRunner.Log().FileEnabled(); }

void TScenarioTab::UpdateActions(bool idle) { FActions->Update(idle); }

void TScenarioTab::UpdateActions() { UpdateActions(FHost.IsIdle()); }

void TScenarioTab::Refresh() {
  FModel->Refresh();
  ShowStatus();
  UpdateActions();
}

// Sorted ascending, so front() is the topmost selected row whatever order the rows were clicked
// in.
std::vector<int> TScenarioTab::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : FList->selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

// A row outside the scenario only clears the selection.
void TScenarioTab::SelectRow(int row) {
  FList->clearSelection();
  if (row < 0 || row >= FScenario.Count()) return;
  FList->selectRow(row);
  FList->scrollTo(FModel->index(row, 0));
  UpdateActions();
}

bool TScenarioTab::FirstSelectedIsLine(const TLine& line) const {
  if (!Stopped(line)) return false;
  const std::vector<int> rows = SelectedRows();
  // Checks the row bound before Line() is called. A separator line cannot be edited or cloned.
  return !rows.empty() && rows.front() < FScenario.Count() && !IsSeparatorLine(FScenario.Line(rows.front()));
}

// Built fresh for each edit from the current method, layout and registry. IntegerCodes collects
// the registry items whose statistic class is numeric. The length defaults to 1000 when
// "DrawsStatLen" is not stored.
TFilterChoices TScenarioTab::Choices() const {
  TFilterChoices choices;
  choices.Methods = FStats.MethodEntries();
  choices.CurrentCode = FStats.Method();
  choices.CurrentLength = FWorkspace.ReadLayoutInt("DrawsStatLen", 1000);
  choices.GlobalWeights = FStats.Registry().Config.Weights;
  for (int i = 0; i < FStats.Registry().Count(); ++i)
    if (FStats.Registry().Item(i).StatClass.IsNumeric) choices.IntegerCodes.push_back(FStats.Registry().Item(i).Code());
  return choices;
}

std::optional<std::string> TScenarioTab::EditLine(const QString& title, const std::string& line) {
  // choices is declared before the dialog, so it outlives the dialog, which keeps only a reference
  // to it.
  const TFilterChoices choices = Choices();
  TFormScript dialog(title, FWorkspace.DrawsExclude(), choices, FStats.Registry(), this);
  dialog.Load(line);
  return FPrompts.EditLine(dialog);
}

void TScenarioTab::AddLine(const TLine&) {
  // On OK the new line is appended and selected. Cancel leaves the scenario unchanged.
  if (const auto line = EditLine(tr("Создание новой строки"), "")) {
    FScenario.Append(*line);
    SelectRow(FScenario.Count() - 1);
  }
}

void TScenarioTab::CloneLine(const TLine&) {
  // The selected line is only the template. The edited copy is appended, and the original is kept.
  if (const auto line = EditLine(tr("Создание новой строки"), FScenario.Line(SelectedRows().front()))) {
    FScenario.Append(*line);
    SelectRow(FScenario.Count() - 1);
  }
}

void TScenarioTab::EditSelected(const TLine& action) {
  // Checked again because a double click reaches this method directly.
  if (!FirstSelectedIsLine(action)) return;
  const int row = SelectedRows().front();
  if (const auto line = EditLine(tr("Редактирование строки"), FScenario.Line(row))) {
    FScenario.Replace(row, *line);
    SelectRow(row);
  }
}

void TScenarioTab::DeleteSelected(const TLine&) {
  const std::vector<int> rows = SelectedRows();
  // Nothing is deleted unless the host confirms the number of rows.
  if (rows.empty() || !FHost.ConfirmDelete(static_cast<int>(rows.size()))) return;
  TStatusScope status(FHost, TranslateText("numvex", "Удаление строк..."));
  FScenario.Delete(rows);
}

void TScenarioTab::ClearAll(const TLine&) {
  if (!FHost.ConfirmDelete(FScenario.Count())) return;
  TStatusScope status(FHost, TranslateText("numvex", "Удаление строк..."));
  FScenario.Clear();
}

void TScenarioTab::Move(const TLine& line) {
  const int row = SelectedRows().front();
  // The selection follows the line only when Move reports that it moved. For example, row 2 with
  // Tag -1 ends with row 1 selected.
  if (FScenario.Move(row, line.Tag)) SelectRow(row + line.Tag);
}

void TScenarioTab::Run(const TLine& action) {
  // Tag 0 runs a forecast; any other Tag runs a test.
  const bool test = action.Tag != 0;
  int count = 0;
  if (test) {
    // At most draws - 1 tests. For example, 50 draws allow 49, and fewer than 2 draws end the
    // command at once.
    const int maximum = static_cast<int>(FWorkspace.Archive().Draws().size()) - 1;
    if (maximum < 1) return;
    count = FPrompts.TestCount(maximum);
    // Cancel makes the prompt return 0, and a count TestCountValid rejects also ends the command.
    if (!TScenarioRunner::TestCountValid(count, maximum + 1)) return;
  }
  // The run works on a copy of the lines taken here.
  const std::vector<std::string> lines = FScenario.Lines();
  // Disabling the list and signalling RunningChanged(true) lock the other tabs. The catch below
  // undoes both before rethrowing, so a failed run does not leave them locked.
  FList->setEnabled(false);
  emit RunningChanged(true);
  TRunSummary summary;
  try {
    summary = test ? FRunner.RunTest(lines, count) : FRunner.RunForecast(lines);
  } catch (...) {
    FList->setEnabled(true);
    emit RunningChanged(false);
    throw;
  }
  FList->setEnabled(true);
  emit RunningChanged(false);
  QString result = tr("Ставок сделано: %1").arg(summary.StakesAdded);
  // The per-line summary is added only when some stakes were checked.
  if (summary.StakesChecked > 0)
    for (const std::string& line : summary.Lines()) result += QStringLiteral("\n") + ToQt(line);
  FResult->setText(result);
  // An empty path means no journal was written. A journal is opened only when the OpenJournal
  // prompt is set.
  const std::filesystem::path journal = FRunner.Log().Finish();
  if (!journal.empty() && FPrompts.OpenJournal) FPrompts.OpenJournal(ToQt(journal.string()));
  // The run's error is thrown only after the UI is unlocked and the result is shown, so the
  // partial result stays visible.
  if (!summary.Error.empty()) throw TUserError(summary.Error);
}

void TScenarioTab::Stop(const TLine&) {
  // The default answer is no. UpdateActions afterwards disables Stop once a stop has been
  // requested.
  if (FHost.AskYesNo(TranslateText("numvex", "Остановить выполнение сценария?"), false)) FRunner.RequestStop();
  UpdateActions();
}

QAbstractItemModel* TScenarioTab::Model() const { return FModel; }

QString TScenarioTab::ResultText() const { return FResult->text(); }

QStringList TScenarioTab::StatusTexts() const {
  const TScriptStatus& status = FRunner.Status();
  // The fields are the line count, then the runner's cycle, line, stakes added and current filter.
  return {ToQt(FScenario.CountText()), tr("Цикл: %1").arg(status.Cycle), tr("Строка: %1").arg(status.Line),
          tr("Ставок: %1").arg(status.StakesAdded), ToQt(status.Filter)};
}

void TScenarioTab::ShowStatus() {
  FStatus->setText(StatusTexts().join(QStringLiteral("   |   ")));
  // While a run keeps the host busy, each status update also refreshes the actions, so Stop
  // follows the runner state.
  if (FRunner.Running()) UpdateActions();
}

}  // namespace numvex
