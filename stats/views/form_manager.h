// The dialog "Менеджер избранных методов расчета статистики": favourites, captions and list options.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "stats/framework/favorites_editor.h"
#include "support/views/action_table.h"

class QCheckBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace numvex {

class TStatisticsSession;

/// Shows a TFavoritesEditor as a tree of groups and methods; OK applies it to the session's preferences.
class TFormManager : public QDialog {
  Q_OBJECT
 public:
  TFormManager(QWidget* parent, TStatisticsSession& session);
  ~TFormManager() override;

  TFavoritesEditor& Editor() { return *FEditor; }
  QTreeWidget* Tree() const { return FTree; }
  QLabel* CountLabel() const { return FCount; }
  QCheckBox* SortOnName() const { return FSortOnName; }
  QCheckBox* ShowGroupName() const { return FShowGroupName; }
  QCheckBox* ShowFlags() const { return FShowFlags; }
  QAction* Action(const QString& name) const;
  /// The tree item of the method with that code; null when the tree has none.
  QTreeWidgetItem* MethodItem(const QString& code) const;

  /// Replaces the input box of "Переименование" (tests): the new caption, or none when cancelled.
  using TPrompt = std::function<std::optional<QString>(const QString& current)>;
  void SetRenamePrompt(TPrompt prompt) { FPrompt = std::move(prompt); }
  /// Replaces the file dialogs of the names import and export (tests): a path, or empty when cancelled.
  using TChooser = std::function<QString(bool save)>;
  void SetFileChooser(TChooser chooser) { FChooser = std::move(chooser); }
  /// Receives the method description instead of its window (tests).
  void SetMethodHelpHook(std::function<void(const QString&)> hook) { FMethodHelpHook = std::move(hook); }

  /// True once a names import changed the registry's captions (they stay also after Cancel).
  bool NamesImported() const { return FNamesImported; }
  /// Ticks and captions into the preferences with the three options (what OK does before closing).
  void Apply();
  void UpdateActions();

 private:
  using TLine = TActionLine<TFormManager>;
  static std::span<const TLine> ActionLines();

  void FillTree();
  /// The tree's texts and tick marks from the editor.
  void ShowTicks();
  /// The method under the current item; no group when a group item (or nothing) is current.
  TFavoritePlace CurrentMethod() const;
  /// The group of the current item (itself or its parent); −1 when nothing is current.
  int CurrentGroup() const;
  QString ChooseFile(bool save);

  void CheckAll(const TLine& line);
  void CheckGroup(const TLine& line);
  void Rename(const TLine& line);
  void ResetName(const TLine& line);
  void Info(const TLine& line);
  void NamesImport(const TLine& line);
  void NamesExport(const TLine& line);
  bool HasNodes(const TLine& line) const;
  bool HasCurrent(const TLine& line) const;
  bool HasMethod(const TLine& line) const;

  TStatisticsSession& FSession;
  std::unique_ptr<TFavoritesEditor> FEditor;
  QLabel* FCount;
  QTreeWidget* FTree;
  QCheckBox* FSortOnName;
  QCheckBox* FShowGroupName;
  QCheckBox* FShowFlags;
  std::unique_ptr<TActionTable<TFormManager>> FActions;
  TPrompt FPrompt;
  TChooser FChooser;
  std::function<void(const QString&)> FMethodHelpHook;
  bool FNamesImported = false;
};

}  // namespace numvex
