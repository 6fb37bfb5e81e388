// The menu "Язык интерфейса".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/language_menu.h"

#include <QActionGroup>

#include "support/format.h"
#include "support/host.h"
#include "support/languages.h"
#include "support/translation.h"
#include "support/views/qt_text.h"

namespace numvex {

// Each available language gets a checkable item that carries its lcid in data(), which UpdateItems
// reads back. The QActionGroup is exclusive by default, so checking one item unchecks the rest.
TLanguageMenu::TLanguageMenu(QWidget* parent, THost& host, std::filesystem::path programFolder,
                             TLanguageMenuHooks hooks)
    : QMenu(tr("Язык интерфейса"), parent),
      FHost(host),
      FProgramFolder(std::move(programFolder)),
      FHooks(std::move(hooks)) {
  setObjectName("menuLanguages");
  menuAction()->setStatusTip(tr("Выбор языка интерфейса программы"));
  menuAction()->setToolTip(menuAction()->statusTip());
  auto* group = new QActionGroup(this);
  for (int lcid : AvailableLanguages(FProgramFolder)) {
    // The result of FindLanguage is dereferenced without a check, so every lcid that
    // AvailableLanguages returns must be one FindLanguage knows.
    const QString name = ToQt(FindLanguage(lcid)->Name);
    QAction* item = addAction(name);
    item->setStatusTip(name);
    item->setCheckable(true);
    item->setData(lcid);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, lcid] { Choose(lcid); });
  }
  // The items are refreshed before every showing, because idleness and the language in use can
  // change while the menu is closed. The direct call sets the checks before the first showing.
  connect(this, &QMenu::aboutToShow, this, &TLanguageMenu::UpdateItems);
  UpdateItems();
}

void TLanguageMenu::UpdateItems() {
  // Without an IsIdle hook the items are always enabled.
  const bool idle = !FHooks.IsIdle || FHooks.IsIdle();
  for (QAction* item : actions()) {
    item->setEnabled(idle);
    // An item is checked when PrimaryLanguage gives the same value for its id and for the current
    // one, even if the two ids differ.
    item->setChecked(PrimaryLanguage(item->data().toInt()) == PrimaryLanguage(CurrentLcid()));
  }
}

void TLanguageMenu::Choose(int lcid) {
  if (lcid == CurrentLcid()) {
    UpdateItems();
    return;
  }
  const std::filesystem::path module = LanguageModuleName(FProgramFolder, lcid);
  std::error_code ec;
  // BaseLcid needs no module file. exists with an error_code does not throw, and an error there
  // counts as a missing module.
  if (lcid != BaseLcid && !std::filesystem::exists(module, ec)) {
    FHost.ShowError(Format(TranslateText("numvex", "Языковый модуль \"%s\" не найден!"), {module.string()}));
    // Triggering has already moved the check to the clicked item; UpdateItems puts it back on the
    // language in use.
    UpdateItems();
    return;
  }
  // The setting is stored before Restart so that the new start reads it. A hook that is not set is
  // skipped.
  if (FHooks.StoreLanguage) FHooks.StoreLanguage(lcid);
  if (FHooks.Restart) FHooks.Restart();
}

}  // namespace numvex
