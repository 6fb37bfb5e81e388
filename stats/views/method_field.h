// The method drop-down of the statistics and graphs tabs: the items show the display names and carry
// the method codes, so a re-registration keeps every choice that still exists.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

class QComboBox;
class QWidget;

namespace numvex {

struct TMethodEntry;
class TLayoutSection;
class TStatList;

/// An empty drop-down (no typing) with its name and hint.
QComboBox* CreateMethodField(QWidget* parent, const char* name, const QString& hint);

/// Fills field with the entries (with graphsOnly those that have a graph), sorted by name when ordered,
/// and selects chosen, or the first method of the list when it does not hold chosen: a user always
/// finds a method chosen and its figures shown.
void FillMethodField(QComboBox* field, const std::vector<TMethodEntry>& entries, bool graphsOnly, bool ordered,
                     const QString& chosen);

/// The code of the selected method ("" when none is).
QString SelectedMethodCode(const QComboBox* field);

/// Selects the method registered under code (letter case ignored); false when the field does not hold it.
bool SelectMethodCode(QComboBox* field, const TStatList& registry, const QString& code);

/// The method chosen when the window was last closed, kept under key in the layout section by its code.
QString StoredMethodCode(const TLayoutSection& store, const char* key);
void StoreMethodCode(TLayoutSection& store, const char* key, const QComboBox* field);

}  // namespace numvex
