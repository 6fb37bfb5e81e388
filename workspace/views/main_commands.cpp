// Commands of the menus "Архив тиражей" and "Комбинации" that need a dialog or the clipboard.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>

#include "core/draw_helpers.h"
#include "stats/framework/statistics_session.h"
#include "support/format.h"
#include "support/translation.h"
#include "support/views/qt_text.h"
#include "workspace/comb_list.h"
#include "workspace/draw_entry.h"
#include "workspace/views/about_dialogs.h"
#include "workspace/views/file_dialogs.h"
#include "workspace/views/form_draw.h"
#include "workspace/views/form_gen_combs.h"
#include "workspace/views/form_info.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/template_main.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// The file filters are marked with the context numvex::TTemplateMain, so the tr calls in
// TTemplateMain methods find their translations.
constexpr const char* DrawFilter = QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Файлы тиражей (*.csv)");
constexpr const char* CombFilter = QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Файлы комбинаций (*.lcv)");

// Converts with toStdString, which gives UTF-8 bytes, before building the path.
std::filesystem::path PathOf(const QString& name) { return std::filesystem::path(name.toStdString()); }

}  // namespace

// The suffix is also the kind key for the remembered folder. Without FFileChooser, the workspace
// dialog does the whole job. With it, the folder is remembered only when a name comes back; an
// empty name means the choice was cancelled and is returned unchanged.
QString TTemplateMain::ChooseFile(bool save, const QString& filter, const QString& suffix) {
  // Each kind of file (by its extension) has its folder, kept in the layout file.
  const std::string kind = FromQt(suffix);
  if (!FFileChooser) return ChooseFileOfKind(this, *FWorkspace, {kind, save, QString(), filter, suffix});
  const QString name = FFileChooser(save, filter, suffix);
  if (!name.isEmpty()) FWorkspace->RememberFileDialogFolder(kind, PathOf(name));
  return name;
}

// The new draw is prefilled with the next draw number from the archive. The draw is added, and the
// other views are notified, only after the dialog is accepted.
void TTemplateMain::DrawsAdd(const TLine&) {
  TDrawRec draw;
  draw.Number = FWorkspace->Archive().NextDrawNumber(0);
  TFormDraw dialog(this, FHost, ToQt(TranslateText("numvex", DrawDialogCaption)), draw);
  if (dialog.exec() != QDialog::Accepted) return;
  FWorkspace->AddDraw(dialog.Draw());
  NotifyDrawsAdded();
}

// The list row is mapped to an archive index, because the row order can differ from the archive
// order. An index outside the archive leaves without a dialog. EditDraw is given the row, not the
// archive index.
void TTemplateMain::DrawsEdit(const TLine&) {
  const int row = FDrawsTab->SelectedRow();
  const int index = FWorkspace->DrawList().DrawIndexOf(row);
  if (index < 0 || index >= FWorkspace->Archive().Count()) return;
  TFormDraw dialog(this, FHost, ToQt(TranslateText("numvex", DrawDialogCaption)),
                   FWorkspace->Archive().Draws()[static_cast<std::size_t>(index)]);
  if (dialog.exec() == QDialog::Accepted) FWorkspace->EditDraw(row, dialog.Draw());
}

// The selection is cleared only when the delete reports success.
void TTemplateMain::DrawsDelete(const TLine&) {
  if (FWorkspace->DeleteDrawRows(FDrawsTab->SelectedRows())) FDrawsTab->List()->ClearSelection();
}

void TTemplateMain::DrawsInfo(const TLine&) {
  const int index = FWorkspace->DrawList().DrawIndexOf(FDrawsTab->SelectedRow());
  if (index < 0 || index >= FWorkspace->Archive().Count()) return;
  const TDrawRec& draw = FWorkspace->Archive().Draws()[static_cast<std::size_t>(index)];
  ShowDetails(DrawToComb(draw), index, QString::number(draw.Number), ToQt(draw.DateText.Str()));
}

// A combination has no draw number or date, so both are passed empty and ShowDetails leaves those
// lines out. The index passed on is one past the archive's analysis index.
void TTemplateMain::CombsInfo(const TLine&) {
  const std::int64_t row = FCombsTab->SelectedRow();
  if (row < 0 || row >= FWorkspace->Combs().CombCount()) return;
  ShowDetails(FWorkspace->Combs()[row], FWorkspace->Archive().AnalysisIndex() + 1, {}, {});
}

// The busy scope closes before the dialog opens, so the host is no longer busy while the dialog is
// shown. The statistics see a sorted copy when sorted draws are on, while the dialog gets the comb
// unsorted.
void TTemplateMain::ShowDetails(const TCombRec& comb, int index, const QString& number, const QString& date) {
  std::vector<TInfoLine> lines;
  {
    TBusyScope busy(FHost);
    if (!number.isEmpty()) {
      lines.emplace_back(tr("Номер тиража:"), number);
      lines.emplace_back(tr("Дата тиража:"), date);
    }
    TCombRec numbers = comb;
    if (FWorkspace->SortedDraws()) SortComb(numbers);
    for (const auto& [caption, value] : FStatistics->DetailValues(numbers, index))
      lines.emplace_back(ToQt(caption), QString::number(value));
  }
  const TConfigData& config = FStatistics->Registry().Config;
  TFormInfo dialog(this, comb, config.MatrixCols, config.ChannelSize, lines);
  dialog.exec();
}

void TTemplateMain::DrawsImport(const TLine&) {
  const QString name = ChooseFile(false, tr(DrawFilter), QStringLiteral("csv"));
  if (!name.isEmpty() && FWorkspace->ImportDraws(PathOf(name)) > 0) NotifyDrawsAdded();
}

void TTemplateMain::DrawsExport(const TLine&) {
  const QString name = ChooseFile(true, tr(DrawFilter), QStringLiteral("csv"));
  if (!name.isEmpty()) FWorkspace->ExportDraws(PathOf(name));
}

// The dialog opens in the folder remembered for "lcv" files, and that folder is updated only when
// the user chose a file. Params is passed to CombsGenerate together with the mode and the
// save-as-default flag.
void TTemplateMain::CombsGenerate(const TLine&) {
  const TGenSettings& generation = FWorkspace->Generation();
  TFormGenCombs dialog(this, generation.Mode, ToQt(generation.Params));
  dialog.SetFileFolder(ToQt(FWorkspace->FileDialogFolder("lcv").string()));
  if (dialog.exec() != QDialog::Accepted) return;
  if (dialog.FileChosen()) FWorkspace->RememberFileDialogFolder("lcv", PathOf(dialog.Params()));
  FWorkspace->CombsGenerate(dialog.Mode(), FromQt(dialog.Params()), dialog.SaveAsDefault());
}

void TTemplateMain::CombsOpen(const TLine&) {
  const QString name = ChooseFile(false, tr(CombFilter), QStringLiteral("lcv"));
  if (!name.isEmpty()) FWorkspace->CombsOpen(PathOf(name));
}

void TTemplateMain::CombsSave(const TLine&) {
  const QString name = ChooseFile(true, tr(CombFilter), QStringLiteral("lcv"));
  if (!name.isEmpty()) FWorkspace->CombsSave(PathOf(name));
}

// The workspace returns the selected combinations as text, which is placed on the clipboard.
void TTemplateMain::CombsCopy(const TLine&) {
  const std::string text = FWorkspace->CombsCopy();
  QApplication::clipboard()->setText(ToQt(text));
}

// The clipboard text goes to the workspace as it is; CombsPaste is enabled only when the clipboard
// holds text.
void TTemplateMain::CombsPaste(const TLine&) { FWorkspace->CombsPaste(FromQt(QApplication::clipboard()->text())); }

void TTemplateMain::ShowAbout(const TLine&) {
  TFormAbout dialog(this, FCaption, QStringLiteral(NUMVEX_VERSION));
  dialog.exec();
}

}  // namespace numvex
