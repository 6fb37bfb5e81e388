// The method description window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/method_help.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace numvex {

// With a hook set, no window is built at all: the hook receives the text and the call returns at
// once, so no modal loop runs.
void ShowMethodHelpWindow(QWidget* parent, const QString& text, const std::function<void(const QString&)>& hook) {
  if (hook) {
    hook(text);
    return;
  }
  // The dialog lives on the stack and exec() blocks until it closes; the layout, view and buttons
  // are its children and go with it.
  QDialog window(parent);
  window.setObjectName("TFormFilterHelp");
  window.setWindowTitle(QCoreApplication::translate("numvex::TStatsTab", "Описание методики расчета"));
  auto* layout = new QVBoxLayout(&window);
  auto* view = new QPlainTextEdit(&window);
  view->setObjectName("memDescription");
  view->setReadOnly(true);
  view->setPlainText(text);
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
  // The Close button emits rejected, so this connection is what ends exec().
  QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
  layout->addWidget(buttons);
  window.resize(520, 260);
  window.exec();
}

}  // namespace numvex
