// The generation dialog of the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace numvex {

class TFormGenCombs : public QDialog {
  Q_OBJECT
 public:
  TFormGenCombs(QWidget* parent, int mode, const QString& params);
  int Mode() const;
  /// The field's text cut to 255 characters.
  QString Params() const;
  bool SaveAsDefault() const;
  /// The folder "..." opens in when the field names no file in an existing folder.
  void SetFileFolder(const QString& folder) { FFolder = folder; }
  /// A file was chosen with "..." and the field and the mode still load it.
  bool FileChosen() const;
  QToolButton* BrowseButton() const { return FBrowse; }
  QComboBox* ModeField() const { return FMode; }
  QLineEdit* ParamsField() const { return FParams; }
  QCheckBox* SaveField() const { return FSave; }

 private:
  void ModeChanged();
  void ChooseFile();

  QComboBox* FMode;
  QLineEdit* FParams;
  QToolButton* FBrowse;
  QCheckBox* FSave;
  QString FFolder;
  QString FChosenFile;
};

}  // namespace numvex
