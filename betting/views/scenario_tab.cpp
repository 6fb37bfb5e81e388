// The tab "Сценарий".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/scenario_tab.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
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
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "workspace/views/list_item_models.h"
#include "workspace/workspace.h"

namespace numvex {

/// The scenario lines as the list "lvScript" shows them.
class TScenarioItemModel : public TEngineTableModel {
 public:
  TScenarioItemModel(const TScenario& scenario, const TStatList& registry, QObject* parent)
      : TEngineTableModel(parent), FScenario(scenario), FRegistry(registry) {}
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FScenario.Count(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return ToQt(FScenario.CellText(index.row(), index.column(), FRegistry));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return QString::fromUtf8(TScenario::ColumnHeader(section));
  }

 protected:
  int ColumnTotal() const override { return TScenario::ColumnCount; }

 private:
  const TScenario& FScenario;
  const TStatList& FRegistry;
};

namespace {

// clang-format off
constexpr TActionSpec ScenarioActions[] = {
    {"ScriptOpen", "Открыть", "Открыть файл сценария", ""},
    {"ScriptSave", "Сохранить", "Сохранить сценарий в файл", ""},
    {"ScriptAdd", "Добавить фильтры", "Добавить строку сценария", "Ins"},
    {"ScriptEmpty", "Добавить разделитель", "Добавить пустую строку", ""},
    {"ScriptLoad", "Добавить сценарий", "Добавить строки из файла сценария", ""},
    {"ScriptClone", "Клонировать", "Создать новую строку по выделенной", ""},
    {"ScriptEdit", "Изменить", "Изменить выделенную строку", ""},
    {"ScriptDel", "Удалить", "Удалить выделенные строки", "Del"},
    {"ScriptClr", "Удалить все", "Удалить все строки сценария", ""},
    {"ScriptUp", "Переместить вверх", "Переместить строку вверх", ""},
    {"ScriptDown", "Переместить вниз", "Переместить строку вниз", ""},
    {"ScriptRun", "Прогноз", "Выполнить сценарий для текущего тиража и смещения", "F9"},
    {"ScriptTest", "Тест", "Тестирование сценария на основе результатов предыдуших тиражей", "Ctrl+F9"},
    {"ScriptStop", "Стоп", "Остановить выполнение сценария", "", false, false},
    {"LogToggle", "Журнал выполнения сценария",
     "Создание подробного журнала выполнения сценария для анализа его работы", "", true},
    {"LogsDelete", "Удалить журналы выполнения сценариев", "Удалить все файлы журналов", ""},
};
// clang-format on

// Two rows of buttons: the file and run actions, then the editing of the lines.
constexpr const char* FileButtons[] = {"ScriptOpen", "ScriptSave", "ScriptLoad",
                                       "ScriptRun",  "ScriptTest", "ScriptStop"};
constexpr const char* EditButtons[] = {"ScriptAdd", "ScriptEmpty", "ScriptClone", "ScriptEdit",
                                       "ScriptDel", "ScriptClr",   "ScriptUp",    "ScriptDown"};

}  // namespace

TScenarioTab::TScenarioTab(THost& host, TWorkspace& workspace, TStatisticsSession& stats, TScenario& scenario,
                           TScenarioRunner& runner, QWidget* parent)
    : QWidget(parent), FHost(host), FWorkspace(workspace), FStats(stats), FScenario(scenario), FRunner(runner) {
  setObjectName("tsScript");
  const auto filter = QStringLiteral("Файлы сценариев (*.lsc)");
  FPrompts.OpenFile = [this, filter] { return QFileDialog::getOpenFileName(this, {}, {}, filter); };
  FPrompts.SaveFile = [this, filter] {
    QString file = QFileDialog::getSaveFileName(this, {}, {}, filter);
    if (!file.isEmpty() && !file.endsWith(QStringLiteral(".lsc"))) file += QStringLiteral(".lsc");
    return file;
  };
  FPrompts.EditLine = [](TFormScript& dialog) -> std::optional<std::string> {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
  };
  FPrompts.TestCount = [this](int maximum) {
    bool ok = false;
    const int count =
        QInputDialog::getInt(this, QStringLiteral("Количество тестов"), QStringLiteral("Укажите количество тестов:"),
                             std::min(10, maximum), 1, maximum, 1, &ok);
    return ok ? count : 0;
  };
  FPrompts.OpenJournal = [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
  FRunner.Log().SetFileEnabled(FWorkspace.ReadLayoutBool("ScriptLogEnabled", false));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  FActions = new TActionSet(this, host);
  CreateActions();
  for (const auto& row : {std::span<const char* const>(FileButtons), std::span<const char* const>(EditButtons)}) {
    auto* buttons = new QHBoxLayout;
    for (const char* name : row) buttons->addWidget(new TActionButton(Action(name), Action(name)->text(), this));
    buttons->addStretch();
    layout->addLayout(buttons);
  }
  FModel = new TScenarioItemModel(scenario, stats.Registry(), this);
  FList = new QTableView(this);
  SetUpReportList(FList, "lvScript");
  FList->setModel(FModel);
  for (int column = 0; column < TScenario::ColumnCount; ++column) FList->setColumnWidth(column, 200);
  connect(FList, &QTableView::doubleClicked, this, [this] { Action("ScriptEdit")->trigger(); });
  layout->addWidget(FList, 1);
  FResult = new QLabel(this);
  FResult->setTextFormat(Qt::PlainText);
  FResult->setWordWrap(true);
  layout->addWidget(FResult);
  FStatus = new QLabel(this);
  FStatus->setTextFormat(Qt::PlainText);
  layout->addWidget(FStatus);
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TScenarioTab::UpdateActions);
  FChanged = FScenario.OnChanged([this] { Refresh(); });
  FRunner.OnStatus([this] { ShowStatus(); });
  Refresh();
}

QAction* TScenarioTab::Action(const char* name) const { return FActions->Action(QString::fromLatin1(name)); }

void TScenarioTab::CreateActions() {
  const auto idle = [this] { return !FRunner.Running(); };
  const auto lines = [this, idle] { return idle() && !FScenario.Empty(); };
  const auto firstLine = [this, idle] { return idle() && FirstSelectedIsLine(); };
  const auto runnable = [this, lines] { return lines() && !FWorkspace.Archive().Draws().empty(); };
  FActions->Add(
      ScenarioActions, "ScriptOpen",
      [this] {
        const QString file = FPrompts.OpenFile();
        if (!file.isEmpty()) FScenario.Load(FromQt(file), false);
      },
      idle);
  FActions->Add(
      ScenarioActions, "ScriptSave",
      [this] {
        const QString file = FPrompts.SaveFile();
        if (!file.isEmpty()) FScenario.Save(FromQt(file));
      },
      lines);
  FActions->Add(
      ScenarioActions, "ScriptAdd", [this] { AddLine(); }, idle);
  FActions->Add(
      ScenarioActions, "ScriptEmpty",
      [this] {
        FScenario.Append("");
        SelectRow(FScenario.Count() - 1);
      },
      lines);
  FActions->Add(
      ScenarioActions, "ScriptLoad",
      [this] {
        const QString file = FPrompts.OpenFile();
        if (!file.isEmpty()) FScenario.Load(FromQt(file), true);
      },
      idle);
  FActions->Add(
      ScenarioActions, "ScriptClone", [this] { CloneLine(); }, firstLine);
  FActions->Add(
      ScenarioActions, "ScriptEdit", [this] { EditSelected(); }, firstLine);
  FActions->Add(
      ScenarioActions, "ScriptDel", [this] { DeleteSelected(); },
      [this, idle] { return idle() && !SelectedRows().empty(); });
  FActions->Add(
      ScenarioActions, "ScriptClr", [this] { ClearAll(); }, lines);
  FActions->Add(
      ScenarioActions, "ScriptUp", [this] { Move(-1); },
      [this, idle] { return idle() && !SelectedRows().empty() && SelectedRows().front() > 0; });
  FActions->Add(
      ScenarioActions, "ScriptDown", [this] { Move(1); },
      [this, idle] { return idle() && !SelectedRows().empty() && SelectedRows().front() < FScenario.Count() - 1; });
  FActions->Add(
      ScenarioActions, "ScriptRun", [this] { Run(false); }, runnable);
  FActions->Add(
      ScenarioActions, "ScriptTest", [this] { Run(true); }, runnable);
  FActions->Add(
      ScenarioActions, "ScriptStop", [this] { Stop(); },
      [this] { return FRunner.Running() && !FRunner.StopRequested(); });
  FActions->Add(
      ScenarioActions, "LogToggle",
      [this] {
        FRunner.Log().SetFileEnabled(!FRunner.Log().FileEnabled());
        FWorkspace.WriteLayoutBool("ScriptLogEnabled", FRunner.Log().FileEnabled());
      },
      idle, [this] { return FRunner.Log().FileEnabled(); });
  FActions->Add(
      ScenarioActions, "LogsDelete",
      [this] {
        const auto files = TScriptLog::FindJournals(FWorkspace.DataFolder().Path());
        if (files.empty()) return FHost.ShowInformation("Файлы журналов не найдены!");
        TStatusScope status(FHost, "Поиск файлов журналов...");
        int deleted = 0;
        std::string failed;
        for (const auto& file : files) {
          std::error_code error;
          if (std::filesystem::remove(file, error))
            ++deleted;
          else
            failed.append(file.filename().string()).append(": ").append(error.message()).append("\r");
        }
        const std::string summary =
            Format("Удалено файлов журналов: %d из %d.", {deleted, static_cast<int>(files.size())});
        if (failed.empty())
          FHost.ShowInformation(summary);
        else
          FHost.ShowWarning(summary + "\r\r" + failed);
      },
      idle);
}

void TScenarioTab::UpdateActions() { FActions->Update(); }

void TScenarioTab::Refresh() {
  FModel->Refresh();
  ShowStatus();
  UpdateActions();
}

std::vector<int> TScenarioTab::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : FList->selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TScenarioTab::SelectRow(int row) {
  FList->clearSelection();
  if (row < 0 || row >= FScenario.Count()) return;
  FList->selectRow(row);
  FList->scrollTo(FModel->index(row, 0));
  UpdateActions();
}

bool TScenarioTab::FirstSelectedIsLine() const {
  const std::vector<int> rows = SelectedRows();
  return !rows.empty() && rows.front() < FScenario.Count() && !IsSeparatorLine(FScenario.Line(rows.front()));
}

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
  const TFilterChoices choices = Choices();
  TFormScript dialog(title, FWorkspace.DrawsExclude(), choices, FStats.Registry(), this);
  dialog.Load(line);
  return FPrompts.EditLine(dialog);
}

void TScenarioTab::AddLine() {
  if (const auto line = EditLine(QStringLiteral("Создание новой строки"), "")) {
    FScenario.Append(*line);
    SelectRow(FScenario.Count() - 1);
  }
}

void TScenarioTab::CloneLine() {
  if (const auto line = EditLine(QStringLiteral("Создание новой строки"), FScenario.Line(SelectedRows().front()))) {
    FScenario.Append(*line);
    SelectRow(FScenario.Count() - 1);
  }
}

void TScenarioTab::EditSelected() {
  if (!FirstSelectedIsLine()) return;
  const int row = SelectedRows().front();
  if (const auto line = EditLine(QStringLiteral("Редактирование строки"), FScenario.Line(row))) {
    FScenario.Replace(row, *line);
    SelectRow(row);
  }
}

void TScenarioTab::DeleteSelected() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty() || !FHost.ConfirmDelete(static_cast<int>(rows.size()))) return;
  TStatusScope status(FHost, "Удаление строк...");
  FScenario.Delete(rows);
}

void TScenarioTab::ClearAll() {
  if (!FHost.ConfirmDelete(FScenario.Count())) return;
  TStatusScope status(FHost, "Удаление строк...");
  FScenario.Clear();
}

void TScenarioTab::Move(int direction) {
  const int row = SelectedRows().front();
  if (FScenario.Move(row, direction)) SelectRow(row + direction);
}

void TScenarioTab::Run(bool test) {
  int count = 0;
  if (test) {
    const int maximum = static_cast<int>(FWorkspace.Archive().Draws().size()) - 1;
    if (maximum < 1) return;
    count = FPrompts.TestCount(maximum);
    if (!TScenarioRunner::TestCountValid(count, maximum + 1)) return;
  }
  const std::vector<std::string> lines = FScenario.Lines();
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
  QString result = QStringLiteral("Ставок сделано: %1").arg(summary.StakesAdded);
  if (summary.StakesChecked > 0)
    for (const std::string& line : summary.Lines()) result += QStringLiteral("\n") + ToQt(line);
  FResult->setText(result);
  const std::filesystem::path journal = FRunner.Log().Finish();
  if (!journal.empty() && FPrompts.OpenJournal) FPrompts.OpenJournal(ToQt(journal.string()));
  if (!summary.Error.empty()) throw TUserError(summary.Error);
}

void TScenarioTab::Stop() {
  if (FHost.AskYesNo("Остановить выполнение сценария?", false)) FRunner.RequestStop();
  UpdateActions();
}

QAbstractItemModel* TScenarioTab::Model() const { return FModel; }

QString TScenarioTab::ResultText() const { return FResult->text(); }

QStringList TScenarioTab::StatusTexts() const {
  const TScriptStatus& status = FRunner.Status();
  return {ToQt(FScenario.CountText()), QStringLiteral("Цикл: %1").arg(status.Cycle),
          QStringLiteral("Строка: %1").arg(status.Line), QStringLiteral("Ставок: %1").arg(status.StakesAdded),
          ToQt(status.Filter)};
}

void TScenarioTab::ShowStatus() {
  FStatus->setText(StatusTexts().join(QStringLiteral("   |   ")));
  if (FRunner.Running()) UpdateActions();
}

}  // namespace numvex
