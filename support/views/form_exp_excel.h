// The spreadsheet export dialog: sheet parameters, the exported columns and their properties.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>

#include "support/export_params.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace numvex {

class THost;

/// "Экспорт в Microsoft Excel": edits a copy of the parameters; Params() holds them after OK.
class TFormExpExcel : public QDialog {
  Q_OBJECT
 public:
  /// Chooses a parameter file to load (save false) or save; empty when cancelled. Tests replace it.
  using TFileChooser = std::function<QString(bool save)>;

  TFormExpExcel(QWidget* parent, THost& host, const TExportParams& params, const TExportRowChoice& rows,
                const std::filesystem::path& exportFolder, const std::filesystem::path& parameterFolder,
                std::string section);

  const TExportParams& Params() const { return FParams; }
  std::filesystem::path ExportFolder() const;
  void SetFileChooser(TFileChooser chooser) { FFileChooser = std::move(chooser); }

  /// The commands of the column list and of the "Параметры" menu, for the keyboard, menus and tests.
  QAction* MoveUpAction() const { return FMoveUp; }
  QAction* MoveDownAction() const { return FMoveDown; }
  QAction* PropertiesAction() const { return FProperties; }
  QAction* LoadAction() const { return FLoad; }
  QAction* SaveAction() const { return FSave; }
  QTreeWidget* FieldList() const { return FFields; }

  void accept() override;

 private:
  QWidget* CreateSheetPage();
  QWidget* CreateColumnsPage();
  QLayout* CreateButtons();
  void CreateActions();
  /// Shows the parameters in the controls; the column list with the row at current selected.
  void ShowParams(int current);
  void ShowColumns(int current);
  /// Reads the controls back into FParams.
  void ReadControls();
  void UpdateRowCount();
  void UpdateActions();
  int CurrentColumn() const;
  void ColumnChecked(int row, bool checked);
  void MoveColumn(int delta);
  void EditProperties();
  void LoadFromFile();
  void SaveToFile();
  void ChooseFolder();
  QString ChooseFile(bool save);

  THost& FHost;
  TExportParams FParams;
  TExportRowChoice FRows;
  std::filesystem::path FParameterFolder;
  std::string FSection;
  TFileChooser FFileChooser;
  bool FFilling = false;

  QLineEdit* FTitle = nullptr;
  QLineEdit* FNotes = nullptr;
  QCheckBox* FDateCreate = nullptr;
  QComboBox* FOrientation = nullptr;
  QSpinBox* FFontSize = nullptr;
  QLineEdit* FPageName = nullptr;
  QComboBox* FSendMode = nullptr;
  QLineEdit* FRecNum = nullptr;
  QLineEdit* FFolder = nullptr;
  QTreeWidget* FFields = nullptr;
  QCheckBox* FSaveCheck = nullptr;
  QAction* FMoveUp = nullptr;
  QAction* FMoveDown = nullptr;
  QAction* FProperties = nullptr;
  QAction* FLoad = nullptr;
  QAction* FSave = nullptr;
};

/// "Параметры поля": caption, alignment and width of one exported column.
class TFormExpExcelParam : public QDialog {
  Q_OBJECT
 public:
  TFormExpExcelParam(QWidget* parent, const TExportColumn& column);
  /// The column with the edited caption, alignment and width (two decimals; 10 when unreadable).
  TExportColumn Column() const;

 private:
  TExportColumn FColumn;
  QLineEdit* FCaption;
  QComboBox* FAlign;
  QLineEdit* FWidth;
};

/// The names of the three alignments, in the order of TExportAlign.
QStringList AlignmentNames();

}  // namespace numvex
