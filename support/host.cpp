// Shared state of the host: busy counter and progress window bookkeeping.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/host.h"

#include <stdexcept>

#include "support/errors.h"
#include "support/format.h"
#include "support/translation.h"

namespace numvex {

// Captions go through the translation table; the final empty text is reached only by a value
// outside the listed kinds.
std::string_view MessageCaption(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Error:
      return TranslatableText("numvex", "Ошибка");
    case TMessageKind::Information:
      return TranslatableText("numvex", "Информация");
    case TMessageKind::Warning:
      return TranslatableText("numvex", "Внимание!");
    case TMessageKind::Caution:
      return TranslatableText("numvex", "Предупреждение");
    case TMessageKind::Question:
      return TranslatableText("numvex", "Подтверждение");
    case TMessageKind::DeleteQuestion:
      return TranslatableText("numvex", "Предупреждение");
    case TMessageKind::ErrorQuestion:
      return TranslatableText("numvex", "Ошибка");
  }
  return "";
}

bool IsQuestion(TMessageKind kind) {
  return kind == TMessageKind::Question || kind == TMessageKind::DeleteQuestion || kind == TMessageKind::ErrorQuestion;
}

void THost::BeginBusy() {
  // Only the step from zero to one notifies the window, so nested begins show one busy state.
  if (FBusyCount++ == 0) BusyChanged(true);
}

void THost::EndBusy() {
  // An unmatched end is ignored, so the counter never drops below zero.
  if (FBusyCount == 0) return;
  if (--FBusyCount == 0) BusyChanged(false);
}

// A count of one or less asks the singular question; passing false makes No the default button.
bool THost::ConfirmDelete(int count) {
  const std::string text =
      count <= 1 ? std::string(TranslateText("numvex", "Удалить выделенную запись?"))
                 : Format(TranslateText("numvex", "Удалить все выделенные записи (всего будет удалено %d записи(ей))?"),
                          {count});
  return Message(TMessageKind::DeleteQuestion, text, false);
}

void THost::ShowStatus(std::string_view text) {
  FStatusText = text;
  StatusShown(text);
}

bool RunCommandGuarded(THost& host, const std::function<void()>& command) {
  // The counter as it was before the command; any levels still open afterwards, whether the
  // command returned or threw, are ended down to this value.
  const int busy = host.BusyCount();
  bool done = true;
  try {
    command();
  } catch (const TUserRefusal&) {
    host.ShowStatus("");
    done = false;
  } catch (const std::exception& error) {
    // The status is cleared before the error box appears.
    host.ShowStatus("");
    host.ShowError(error.what());
    done = false;
  }
  while (host.BusyCount() > busy) host.EndBusy();
  return done;
}

void THost::ProgressOpen(std::string_view text, int maximum, bool cancelVisible) {
  // The state is reset only after this check, so a second open leaves the window that is already
  // open untouched.
  if (FProgressOpen) throw std::runtime_error("Окно индикатора уже создано!");
  FProgressOpen = true;
  FProgressCancelled = false;
  FProgressPosition = 0;
  FProgressMaximum = maximum;
  FProgressText = text;
  ProgressShown(text, maximum, cancelVisible);
}

void THost::ProgressStep() {
  if (!FProgressOpen) return;
  // The position stops at the maximum, but the window is still told: with maximum 3, a fourth step
  // repaints at 3.
  if (FProgressPosition < FProgressMaximum) ++FProgressPosition;
  ProgressChanged(FProgressText, FProgressPosition);
}

void THost::ProgressSetText(std::string_view text) {
  if (!FProgressOpen) return;
  FProgressText = text;
  ProgressChanged(FProgressText, FProgressPosition);
}

void THost::ProgressClose() {
  // Position and maximum keep their last values after closing; the next open resets them.
  if (!FProgressOpen) return;
  FProgressOpen = false;
  ProgressHidden();
}

}  // namespace numvex
