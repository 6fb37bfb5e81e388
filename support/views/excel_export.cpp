// The spreadsheet export as the windows run it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/excel_export.h"

#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QStandardPaths>
#include <QUrl>

#include "support/export_params.h"
#include "support/format.h"
#include "support/host.h"
#include "support/ini_file.h"
#include "support/translation.h"
#include "support/views/form_exp_excel.h"
#include "support/views/qt_text.h"
#include "support/xlsx_export.h"

namespace numvex {

namespace {

bool OpenWithDesktop(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(file.string())));
}

bool RunDialog(TFormExpExcel& dialog) { return dialog.exec() == QDialog::Accepted; }

// A function-local static holds the hook, so it exists on first use and SetExportFileOpener can
// replace it at any time.
TFileOpener& FileOpener() {
  static TFileOpener opener = &OpenWithDesktop;
  return opener;
}

TExportDialogRunner& DialogRunner() {
  static TExportDialogRunner runner = &RunDialog;
  return runner;
}

TExportParams InitialParams(const TExcelExportContext& context, const TExportTable& table, const QString& title,
                            const std::vector<int>& viewWidths, const std::string& section) {
  // The tab caption seeds both the report title and the sheet name.
  TExportParams params = DefaultExportParams(table, FromQt(title), FromQt(title));
  // Column captions come in the interface language; saved parameters keep the captions the user saw.
  for (TExportColumn& column : params.Columns) column.Caption = TranslateText("numvex", column.Caption.c_str());
  for (std::size_t i = 0; i < params.Columns.size() && i < viewWidths.size(); ++i)
    params.Columns[i].WidthText = WidthText(viewWidths[i] / 8.0);
  std::vector<std::string> itemErrors;
  // Saved settings override the defaults set above. Errors for single items are shown one by one
  // instead of thrown, so the dialog still opens.
  RestoreExportParams(context.Settings, section, TParamsStore::Settings, params, itemErrors);
  for (const std::string& error : itemErrors) context.Host.ShowError(error);
  // Applied after the restore so it works on the restored check marks.
  KeepCheckedFirst(params.Columns);
  return params;
}

// A settings file that cannot be written is reported; the export still runs with the chosen parameters.
void SaveSettings(const TExcelExportContext& context, const std::string& section, const TFormExpExcel& dialog) {
  SaveExportParams(context.Settings, section, TParamsStore::Settings, dialog.Params());
  // An empty folder in the dialog leaves the stored export folder as it was.
  if (!dialog.ExportFolder().empty()) SetExportFolder(context.Settings, dialog.ExportFolder());
  try {
    // Flush is the step that can throw here. The error is shown inside this function so the caller
    // goes on to write the file.
    context.Settings.Flush();
  } catch (const std::exception& error) {
    context.Host.ShowError(error.what());
  }
}

void OpenWrittenFile(THost& host, const std::filesystem::path& file) {
  // When no application opens the file, the user is still told where the file was saved.
  if (FileOpener()(file)) return;
  host.ShowInformation(Format(
      TranslateText("numvex",
                    "Файл отчета сохранен:\r%s\r\rПрограмма для открытия файлов Microsoft Excel (.xlsx) не найдена."),
      {file.string()}));
}

}  // namespace

std::filesystem::path DefaultExportFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Falls back to the home folder when the platform reports no documents location.
  return FromQt(documents.isEmpty() ? QDir::homePath() : documents);
}

// Passing an empty function restores the desktop opener, so a test resets the hook with {}.
void SetExportFileOpener(TFileOpener opener) { FileOpener() = opener ? std::move(opener) : &OpenWithDesktop; }

void SetExportDialogRunner(TExportDialogRunner runner) { DialogRunner() = runner ? std::move(runner) : &RunDialog; }

std::vector<int> HeaderWidths(const QHeaderView* header) {
  std::vector<int> widths;
  for (int i = 0; i < header->count(); ++i) widths.push_back(header->sectionSize(i));
  return widths;
}

bool ExportTableToExcel(const TExcelExportContext& context, const TExportTable& table, const QString& title,
                        const std::vector<int>& viewWidths) {
  THost& host = context.Host;
  bool done = false;
  // Everything runs inside the guard. An exception before the file is written becomes the host's
  // error box and leaves done false. An exception while opening the file comes after done is set,
  // so done stays true.
  RunCommandGuarded(host, [&] {
    const std::string section = ExportSection(context.FormName, table.ExportControlName());
    TFormExpExcel dialog(context.Parent, host, InitialParams(context, table, title, viewWidths, section),
                         ExportRowChoice(table), ExportFolder(context.Settings, DefaultExportFolder()),
                         context.ParameterFolder, section);
    // Cancel ends the command with done false, and nothing is saved.
    if (!DialogRunner()(dialog)) return;
    // Settings are saved before the export, so the chosen parameters are kept even when writing
    // the file fails.
    SaveSettings(context, section, dialog);
    const std::filesystem::path file = ExportTableToXlsx(host, table, dialog.Params(), dialog.ExportFolder());
    // An empty path means no file was written, and done stays false.
    if (file.empty()) return;
    done = true;
    OpenWrittenFile(host, file);
  });
  return done;
}

}  // namespace numvex
