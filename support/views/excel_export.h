// The spreadsheet export as the windows run it: the dialog, the export and the opening of the file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QHeaderView;
class QWidget;

namespace numvex {

class THost;
class TIniFile;
class TExportTable;
class TFormExpExcel;

/// What an export needs besides its table.
struct TExcelExportContext {
  QWidget* Parent = nullptr;
  THost& Host;
  /// The settings file: export parameters per table and the export folder; flushed on OK.
  TIniFile& Settings;
  /// Where "*.exp" parameter files are looked for at first.
  std::filesystem::path ParameterFolder;
  /// The window that owns the table, first part of the settings section.
  std::string FormName = "TFormMain";
};

/// Runs the dialog for the table and, on OK, the export (ExportListToExcel and ExportGridToExcel of the
/// main window): title and sheet name start as the caption of the table's tab; viewWidths are the
/// columns' pixel widths as shown (empty: the designed ones). True when the export reached the end;
/// a failure is shown as an error box.
bool ExportTableToExcel(const TExcelExportContext& context, const TExportTable& table, const QString& title,
                        const std::vector<int>& viewWidths = {});

/// The pixel widths of a list's columns as shown, for ExportTableToExcel.
std::vector<int> HeaderWidths(const QHeaderView* header);

/// The user's documents folder, the export folder until the user chooses one.
std::filesystem::path DefaultExportFolder();

/// Opens a written file; false when no application could be started. Default (and for an empty
/// function): QDesktopServices.
using TFileOpener = std::function<bool(const std::filesystem::path&)>;
void SetExportFileOpener(TFileOpener opener);
/// Runs the dialog in place of exec(): true for OK. Tests drive the dialog with it; empty restores exec().
using TExportDialogRunner = std::function<bool(TFormExpExcel&)>;
void SetExportDialogRunner(TExportDialogRunner runner);

}  // namespace numvex
