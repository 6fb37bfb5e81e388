// File dialogs that open where the user last kept files of their kind.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/file_dialogs.h"

#include <QFileDialog>

#include "support/views/qt_text.h"
#include "workspace/workspace.h"

namespace numvex {

QString ChooseFileOfKind(QWidget* parent, TWorkspace& workspace, const TFileRequest& request) {
  QFileDialog dialog(parent, request.Caption, ToQt(workspace.FileDialogFolder(request.Kind).string()), request.Filter);
  dialog.setDefaultSuffix(request.Suffix);
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString name = dialog.selectedFiles().first();
  workspace.RememberFileDialogFolder(request.Kind, FromQt(name));
  return name;
}

}  // namespace numvex
