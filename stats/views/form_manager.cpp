// The favourites manager dialog.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/form_manager.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "stats/framework/stat_context.h"
#include "stats/framework/statistics_session.h"
#include "stats/views/method_help.h"
#include "support/data_folder.h"
#include "support/host.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

// A two-level tree of groups and methods shows a TFavoritesEditor, and all the state lives in the
// editor. Each item carries its group index and its index within the group in two data roles, and
// a method index of −1 marks a group item. A static table of action lines feeds both the context
// menu and the buttons; each line names the handler and enabled test it uses, and its Tag tells
// the tick handlers whether to tick or untick. Every change goes to the editor first, then
// ShowTicks repaints captions and marks from it, and FillTree rebuilds the tree when its shape may
// change.
constexpr int GroupRole = Qt::UserRole;
// Group items store −1 under this role, which the click handler and CurrentMethod test to tell
// group lines from method lines.
constexpr int MethodRole = Qt::UserRole + 1;

}  // namespace

// The array is static, so the returned span stays valid. Info, Rename and ResetName are enabled
// through HasMethod, so they only ever get a method place, never a group line.
std::span<const TFormManager::TLine> TFormManager::ActionLines() {
  // Tag 1 ticks, tag 0 unticks.
  static constexpr TLine Lines[] = {
      {.Name = "GroupNone",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сбросить группу"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Снять отметки со всех фильтров группы"),
       .Run = &TFormManager::CheckGroup,
       .Enabled = &TFormManager::HasCurrent,
       .Tag = 0},
      {.Name = "GroupAll",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выбрать группу"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Поставить отметки у всех фильтров группы"),
       .Run = &TFormManager::CheckGroup,
       .Enabled = &TFormManager::HasCurrent,
       .Tag = 1},
      {.Name = "CheckNone",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сбросить все"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Снять отметки со всех фильтров"),
       .Run = &TFormManager::CheckAll,
       .Enabled = &TFormManager::HasNodes,
       .Tag = 0},
      {.Name = "CheckAll",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выбрать все"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Поставить отметки у всех фильтров"),
       .Run = &TFormManager::CheckAll,
       .Enabled = &TFormManager::HasNodes,
       .Tag = 1},
      {.Name = "Info",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Описание"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Справочная информация о выделенном методе расчета статистики"),
       .Run = &TFormManager::Info,
       .Enabled = &TFormManager::HasMethod},
      {.Name = "Rename",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Переименовать"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Переименовать фильтр"),
       .Run = &TFormManager::Rename,
       .Enabled = &TFormManager::HasMethod},
      {.Name = "ResetName",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вернуть"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вернуть наименование \"по умолчанию\""),
       .Run = &TFormManager::ResetName,
       .Enabled = &TFormManager::HasMethod},
      {.Name = "NamesImport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Импорт названий"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Импорт названий фильтров из файла"),
       .Run = &TFormManager::NamesImport},
      {.Name = "NamesExport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт названий"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт названий фильтров в файл"),
       .Run = &TFormManager::NamesExport},
  };
  return Lines;
}

TFormManager::TFormManager(QWidget* parent, TStatisticsSession& session)
    : QDialog(parent), FSession(session), FEditor(std::make_unique<TFavoritesEditor>(session)) {
  setObjectName("TFormManager");
  setWindowTitle(tr("Менеджер избранных методов расчета статистики"));
  THost& host = session.Context().Host();
  // The table must exist before the context menu is filled, because Action(name) looks each name
  // up in it.
  FActions = GuardedActionTable(*this, this, host, ActionLines(), &TFormManager::UpdateActions);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* prompt = new QLabel(tr("Отметьте методы расчета статистики, которые Вы хотите использовать:"), this);
  prompt->setObjectName("lblFilters");
  FCount = new QLabel(this);
  FCount->setObjectName("lblCount");
  FCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  top->addWidget(prompt, 1);
  top->addWidget(FCount);
  layout->addLayout(top);
  FTree = new QTreeWidget(this);
  FTree->setObjectName("tvFilters");
  FTree->setHeaderHidden(true);
  FTree->setRootIsDecorated(false);
  FTree->setItemsExpandable(false);
  FTree->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTree->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto separator = [this] {
    auto* action = new QAction(this);
    action->setSeparator(true);
    return action;
  };
  // The separators are plain actions owned by the dialog; with ActionsContextMenu the tree shows
  // its actions in exactly this order.
  FTree->addActions({Action("GroupNone"), Action("GroupAll"), separator(), Action("CheckNone"), Action("CheckAll"),
                     separator(), Action("Info"), separator(), Action("Rename"), Action("ResetName"), separator(),
                     Action("NamesImport"), Action("NamesExport")});
  layout->addWidget(FTree, 1);
  auto* buttons = new QHBoxLayout;
  // The buttons use the same actions as the menu, so one Update call sets the enabled state of
  // both.
  FActions->AddButtons(buttons, this, {"Rename", "ResetName", "Info"});
  buttons->addStretch();
  layout->addLayout(buttons);
  auto* options = new QGroupBox(tr(" Параметры вывода наименований в списках методов расчета статистики "), this);
  options->setObjectName("gbOptions");
  auto* optionsLayout = new QVBoxLayout(options);
  FSortOnName = new QCheckBox(tr("Сортировать списки по названию метода"), options);
  FSortOnName->setObjectName("cbSortOnName");
  FShowGroupName = new QCheckBox(tr("Отображать идентификатор группы { xxx } перед названием метода"), options);
  FShowGroupName->setObjectName("cbShowGroupName");
  FShowFlags = new QCheckBox(tr("Отображать особенности метода [ YYY ] после названия метода"), options);
  FShowFlags->setObjectName("cbShowFlags");
  for (QCheckBox* box : {FSortOnName, FShowGroupName, FShowFlags}) optionsLayout->addWidget(box);
  layout->addWidget(options);
  auto* dialogButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(dialogButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(dialogButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(dialogButtons);
  // The boxes start from the editor's options and are copied back only by Apply.
  FSortOnName->setChecked(FEditor->Ordered);
  FShowGroupName->setChecked(FEditor->ShowGroupName);
  FShowFlags->setChecked(FEditor->ShowMethodFlags);
  // A click anywhere on a method line flips its tick; group lines stop at the −1 check.
  connect(FTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const int method = item->data(0, MethodRole).toInt();
    if (method < 0) return;
    FEditor->Toggle({item->data(0, GroupRole).toInt(), method});
    ShowTicks();
  });
  // The enabled tests depend on the current item, so they are run again at every change of it.
  connect(FTree, &QTreeWidget::currentItemChanged, this, &TFormManager::UpdateActions);
  FillTree();
  resize(560, 600);
}

TFormManager::~TFormManager() = default;

QAction* TFormManager::Action(const QString& name) const { return FActions->Action(name); }

// The enabled state also depends on whether the host is idle, which is passed to the table's
// Update.
void TFormManager::UpdateActions() { FActions->Update(FSession.Context().Host().IsIdle()); }

// The g and m stored on the items must follow the editor's Groups order, because ShowTicks,
// CurrentMethod and MethodItem turn them back into editor places.
void TFormManager::FillTree() {
  FTree->clear();
  FCount->setText(ToQt(FEditor->CountText()));
  const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const auto& groups = FEditor->Groups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    auto* groupItem = new QTreeWidgetItem(FTree, {ToQt(groups[g].Caption)});
    groupItem->setIcon(0, groupIcon);
    groupItem->setData(0, GroupRole, static_cast<int>(g));
    groupItem->setData(0, MethodRole, -1);
    groupItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    for (std::size_t m = 0; m < groups[g].Methods.size(); ++m) {
      auto* item = new QTreeWidgetItem(groupItem);
      item->setData(0, GroupRole, static_cast<int>(g));
      item->setData(0, MethodRole, static_cast<int>(m));
      // The mark shows the tick; clicking the line flips it, so the box itself takes no clicks.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
  }
  // Users cannot expand or collapse items (setItemsExpandable is false), so the tree is opened
  // here once.
  FTree->expandAll();
  ShowTicks();
  UpdateActions();
}

// The tree is walked by position only, so it must still have the shape FillTree gave it; after a
// change of groups or methods FillTree has to run instead.
void TFormManager::ShowTicks() {
  for (int g = 0; g < FTree->topLevelItemCount(); ++g) {
    QTreeWidgetItem* groupItem = FTree->topLevelItem(g);
    for (int m = 0; m < groupItem->childCount(); ++m) {
      const TFavoriteMethod& method = FEditor->Method({g, m});
      QTreeWidgetItem* item = groupItem->child(m);
      item->setText(0, ToQt(method.Caption));
      item->setCheckState(0, method.Ticked ? Qt::Checked : Qt::Unchecked);
    }
  }
}

// A linear search over every method, comparing codes as text; the first match wins.
QTreeWidgetItem* TFormManager::MethodItem(const QString& code) const {
  for (int g = 0; g < FTree->topLevelItemCount(); ++g)
    for (int m = 0; m < FTree->topLevelItem(g)->childCount(); ++m)
      if (ToQt(FEditor->Method({g, m}).Code) == code) return FTree->topLevelItem(g)->child(m);
  return nullptr;
}

TFavoritePlace TFormManager::CurrentMethod() const {
  const QTreeWidgetItem* item = FTree->currentItem();
  // For a group line or no current item the default place is returned, which HasMethod reads as no
  // method.
  if (item == nullptr || item->data(0, MethodRole).toInt() < 0) return {};
  return {item->data(0, GroupRole).toInt(), item->data(0, MethodRole).toInt()};
}

int TFormManager::CurrentGroup() const {
  const QTreeWidgetItem* item = FTree->currentItem();
  // Group lines and method lines both carry GroupRole, so a selected method gives its own group.
  return item == nullptr ? -1 : item->data(0, GroupRole).toInt();
}

void TFormManager::Apply() {
  FEditor->Ordered = FSortOnName->isChecked();
  FEditor->ShowGroupName = FShowGroupName->isChecked();
  FEditor->ShowMethodFlags = FShowFlags->isChecked();
  FEditor->Apply();
}

void TFormManager::CheckAll(const TLine& line) {
  // Tag 1 ("CheckAll") ticks every method, tag 0 ("CheckNone") unticks them all.
  FEditor->TickAll(line.Tag == 1);
  ShowTicks();
}

void TFormManager::CheckGroup(const TLine& line) {
  // CurrentGroup is −1 only when nothing is current, which HasCurrent excludes for these two
  // actions.
  FEditor->TickGroup(CurrentGroup(), line.Tag == 1);
  ShowTicks();
}

void TFormManager::Rename(const TLine&) {
  const TFavoritePlace place = CurrentMethod();
  const QString current = ToQt(FEditor->Method(place).Caption);
  std::optional<QString> caption;
  // A set prompt replaces the input box, and an empty optional from it counts as cancel.
  if (FPrompt) {
    caption = FPrompt(current);
  } else {
    bool accepted = false;
    const QString typed = QInputDialog::getText(this, tr("Переименование"), tr("Введите наименование фильтра:"),
                                                QLineEdit::Normal, current, &accepted);
    if (accepted) caption = typed;
  }
  // On cancel the caption is left as it was.
  if (!caption) return;
  FEditor->Rename(place, FromQt(*caption));
  ShowTicks();
}

void TFormManager::ResetName(const TLine&) {
  FEditor->ResetName(CurrentMethod());
  ShowTicks();
}

void TFormManager::Info(const TLine&) {
  // The method's code is looked up by the current place and passed to the session for its
  // description.
  const std::string code = FEditor->Method(CurrentMethod()).Code;
  ShowMethodHelpWindow(this, MessageText(FSession.MethodDescription(code)), FMethodHelpHook);
}

QString TFormManager::ChooseFile(bool save) {
  // A set chooser replaces the file dialog; in both cases an empty string means cancel, and
  // callers return on it.
  if (FChooser) return FChooser(save);
  const QString folder = ToQt(FSession.Context().DataFolder().Path().string());
  const QString filter = tr("Наименования фильтров (*.flt)");
  QFileDialog dialog(this, QString(), folder, filter);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("flt"));
  // value(0) gives an empty string when nothing was selected, which callers also take as cancel.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void TFormManager::NamesImport(const TLine&) {
  const QString file = ChooseFile(false);
  if (file.isEmpty()) return;
  // The flag is set before the import runs, so an import that fails part way still counts as
  // having changed captions.
  FNamesImported = true;
  try {
    FEditor->ImportNames(FromQt(file));
  } catch (...) {
    FillTree();
    throw;
  }
  FillTree();
}

void TFormManager::NamesExport(const TLine&) {
  const QString file = ChooseFile(true);
  if (file.isEmpty()) return;
  // Exporting only reads the editor, so the tree is not refreshed.
  FEditor->ExportNames(FromQt(file));
}

bool TFormManager::HasNodes(const TLine&) const { return FTree->topLevelItemCount() > 0; }

bool TFormManager::HasCurrent(const TLine&) const { return FTree->currentItem() != nullptr; }

bool TFormManager::HasMethod(const TLine&) const { return CurrentMethod().Group >= 0; }

}  // namespace numvex
