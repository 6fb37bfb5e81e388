// The method drop-down of the statistics and graphs tabs.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/method_field.h"

#include <QComboBox>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/statistics_session.h"
#include "support/ini_file.h"
#include "support/layout_section.h"
#include "support/views/qt_text.h"

namespace numvex {

QComboBox* CreateMethodField(QWidget* parent, const char* name, const QString& hint) {
  auto* field = new QComboBox(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setToolTip(hint);
  field->setStatusTip(hint);
  field->setMinimumContentsLength(30);
  // Some two hundred methods: the list drops down as a scrolling list of about 30 lines, not as a menu
  // over the whole screen height (the style's pop-up menu ignores the line limit).
  field->setMaxVisibleItems(30);
  field->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  return field;
}

void FillMethodField(QComboBox* field, const std::vector<TMethodEntry>& entries, bool graphsOnly, bool ordered,
                     const QString& chosen) {
  const QSignalBlocker blocker(field);
  field->clear();
  for (const TMethodEntry& entry : entries)
    if (!graphsOnly || entry.HasGraph) field->addItem(ToQt(entry.Name), ToQt(entry.Code));
  if (ordered) field->model()->sort(0);
  const int item = chosen.isEmpty() ? -1 : field->findData(chosen);
  field->setCurrentIndex(item >= 0 || field->count() == 0 ? item : 0);
}

QString SelectedMethodCode(const QComboBox* field) {
  return field->currentIndex() < 0 ? QString() : field->currentData().toString();
}

bool SelectMethodCode(QComboBox* field, const TStatList& registry, const QString& code) {
  const TStatMethod* method = registry.Find(FromQt(code));
  const int item = method != nullptr ? field->findData(ToQt(method->Code())) : -1;
  if (item < 0) return false;
  field->setCurrentIndex(item);
  return true;
}

QString StoredMethodCode(const TLayoutSection& store, const char* key) {
  return ToQt(store.Ini().ReadString(store.Name(), key, ""));
}

void StoreMethodCode(TLayoutSection& store, const char* key, const QComboBox* field) {
  store.Ini().WriteString(store.Name(), key, FromQt(SelectedMethodCode(field)));
}

}  // namespace numvex
