// The host of the desktop program.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/qt_host.h"

#include <QApplication>
#include <QMessageBox>

#include "support/translation.h"
#include "support/views/form_progress.h"
#include "support/views/form_wait.h"
#include "support/views/qt_text.h"

namespace numvex {

// "\r\n" is replaced before a lone "\r", or else each pair would become two breaks. For example,
// "a\r\nb\rc" gives "a\nb\nc" rather than "a\n\nb\nc".
QString MessageText(std::string_view text) {
  QString result = ToQt(text);
  result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

namespace {

// Warning and Caution share the warning icon, and the three question kinds share the question
// icon. NoIcon covers a value outside the enumeration.
QMessageBox::Icon IconOf(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Error:
      return QMessageBox::Critical;
    case TMessageKind::Information:
      return QMessageBox::Information;
    case TMessageKind::Warning:
    case TMessageKind::Caution:
      return QMessageBox::Warning;
    case TMessageKind::Question:
    case TMessageKind::DeleteQuestion:
    case TMessageKind::ErrorQuestion:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

TQtHost::TQtHost() = default;
TQtHost::~TQtHost() = default;

void TQtHost::StatusShown(std::string_view text) {
  if (FStatusSink) FStatusSink(ToQt(text));
  // Processing events lets the new status text paint while the caller keeps the event loop busy
  // with its own work.
  ProcessEvents();
}

// The caption is MessageCaption(kind), translated in the "numvex" context. A hook's answer
// replaces the box. For kinds that are not questions the result is true whatever the hook says,
// matching the OK-only box. std::nullopt falls through to the real box.
bool TQtHost::Message(TMessageKind kind, std::string_view text, bool defaultYes) {
  const TMessageRequest request{kind, ToQt(TranslateText("numvex", std::string(MessageCaption(kind)).c_str())),
                                MessageText(text), defaultYes};
  if (FAnswerHook) {
    if (const std::optional<bool> answer = FAnswerHook(request)) return IsQuestion(kind) ? *answer : true;
  }
  return ShowMessageBox(request);
}

bool TQtHost::ShowMessageBox(const TMessageRequest& request) {
  // FParent is a QPointer, so a parent window that was destroyed reads as null and the box is
  // shown without an owner.
  QMessageBox box(IconOf(request.Kind), request.Caption, request.Text, QMessageBox::NoButton, FParent);
  // Texts may come from files or the network: never interpreted as markup.
  box.setTextFormat(Qt::PlainText);
  // Boxes that are not questions have only OK and always give true.
  if (!IsQuestion(request.Kind)) {
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return true;
  }
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(request.DefaultYes ? QMessageBox::Yes : QMessageBox::No);
  // Escape and closing the box both count as No.
  box.setEscapeButton(QMessageBox::No);
  // The busy cursor must not hide that the program waits for an answer.
  const bool busy = QApplication::overrideCursor() != nullptr;
  // The override cursor is a stack. This pushes an arrow over the wait cursor, and
  // restoreOverrideCursor below pops it so that the wait cursor returns.
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool yes = box.exec() == QMessageBox::Yes;
  if (busy) QApplication::restoreOverrideCursor();
  return yes;
}

void TQtHost::ShowWait(std::string_view text) {
  // The wait window is made once and reused by later calls, which only change its text, until
  // HideWait destroys it.
  if (!FWait) FWait = std::make_unique<TFormWait>(FParent);
  FWait->SetText(MessageText(text));
  FWait->show();
  ProcessEvents();
}

void TQtHost::SetWaitText(std::string_view text) {
  // When no wait window is shown, the text is dropped.
  if (!FWait) return;
  FWait->SetText(MessageText(text));
  ProcessEvents();
}

void TQtHost::HideWait() { FWait.reset(); }

void TQtHost::ProcessEvents() { QCoreApplication::processEvents(); }

void TQtHost::BusyChanged(bool busy) {
  // Each true pushes a wait cursor and each false pops one, so the calls must come in pairs for
  // the normal cursor to return.
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
  if (FBusySink) FBusySink(busy);
}

void TQtHost::ProgressShown(std::string_view text, int maximum, bool cancelVisible) {
  // Assigning the new window destroys any earlier progress window. Its cancel button reports
  // through SetProgressCancelled.
  FProgress =
      std::make_unique<TFormProgress>(FParent, ToQt(text), maximum, cancelVisible, [this] { SetProgressCancelled(); });
  FProgress->show();
  ProcessEvents();
}

void TQtHost::ProgressChanged(std::string_view text, int position) {
  if (!FProgress) return;
  FProgress->SetState(ToQt(text), position);
  ProcessEvents();
}

// Destroying the window closes it, and ProgressChanged then ignores later calls.
void TQtHost::ProgressHidden() { FProgress.reset(); }

}  // namespace numvex
