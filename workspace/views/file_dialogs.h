// File dialogs that open where the user last kept files of their kind.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace numvex {

class TWorkspace;

/// What a file dialog asks for.
struct TFileRequest {
  std::string_view Kind;  ///< the kind of file ("csv", "lcv", "ratings", …): each kind has its folder
  bool Save = false;
  QString Caption;
  QString Filter;
  QString Suffix;  ///< added to a name typed without one
};

/// Opens the file dialog in the folder last used for that kind (the data folder at first, never the
/// process's working folder) and keeps the folder of the chosen file; empty when cancelled.
QString ChooseFileOfKind(QWidget* parent, TWorkspace& workspace, const TFileRequest& request);

}  // namespace numvex
