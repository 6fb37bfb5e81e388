/*
 * Tests the host interface through TRecordingHost, which records messages, status texts and
 * progress windows, and answers questions from a script. It covers the nesting busy counter and
 * its scope, one progress window at a time, step clamping and scripted cancelling. It also covers
 * scripted answers falling back to defaults, RunCommandGuarded turning exceptions into error
 * boxes, and TStatusScope restoring the previous status.
 */
#include "support/host.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/errors.h"
#include "support/recording_host.h"

namespace numvex {
namespace {

TEST(THost, BusyCounterNestsAndNeverGoesBelowZero) {
  TRecordingHost host;
  // An unmatched EndBusy is ignored, so the counter stays at 0 and the later pairs count from
  // zero.
  host.EndBusy();
  EXPECT_EQ(host.BusyCount(), 0);
  host.BeginBusy();
  host.BeginBusy();
  EXPECT_FALSE(host.IsIdle());
  host.EndBusy();
  EXPECT_EQ(host.BusyCount(), 1);
  host.EndBusy();
  // This extra EndBusy after reaching zero is ignored too.
  host.EndBusy();
  EXPECT_EQ(host.BusyCount(), 0);
  EXPECT_TRUE(host.IsIdle());
}

TEST(THost, BusyScopeEndsOnException) {
  TRecordingHost host;
  try {
    // The scope's destructor runs during unwinding and ends the busy state it began.
    TBusyScope busy(host);
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(host.IsIdle());
}

TEST(THost, SecondProgressWindowIsRefused) {
  TRecordingHost host;
  TProgressScope first(host, "Первое", 10);
  try {
    // Opening a second window throws and leaves the first window's maximum and the open count
    // unchanged.
    host.ProgressOpen("Второе", 5, false);
    FAIL() << "a second progress window opened";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Окно индикатора уже создано!");
  }
  EXPECT_TRUE(host.ProgressIsOpen());
  EXPECT_EQ(host.ProgressMaximum(), 10);
  EXPECT_EQ(host.ProgressWindowsOpened(), 1);
}

TEST(THost, ProgressStepStopsAtMaximumAndWindowCanReopen) {
  TRecordingHost host;
  {
    TProgressScope progress(host, "Шаги", 3);
    // Five steps against a maximum of 3 stop at 3.
    for (int i = 0; i < 5; ++i) host.ProgressStep();
    EXPECT_EQ(host.ProgressPosition(), 3);
  }
  EXPECT_FALSE(host.ProgressIsOpen());
  host.ProgressStep();  // no window: nothing happens
  TProgressScope again(host, "Снова", 2);
  // A reopened window starts at 0, not at the previous window's 3.
  EXPECT_EQ(host.ProgressPosition(), 0);
  EXPECT_EQ(host.ProgressWindowsOpened(), 2);
}

TEST(THost, ProgressCancelAtScriptedStep) {
  TRecordingHost host;
  // Cancelling is reported from the second step after the window opens, not on the first.
  host.CancelProgressAtStep(2);
  TProgressScope progress(host, "Отмена", 10, true);
  host.ProgressStep();
  EXPECT_FALSE(host.ProgressCancelled());
  host.ProgressStep();
  EXPECT_TRUE(host.ProgressCancelled());
}

TEST(TRecordingHost, QuestionsTakeScriptedAnswersThenDefaults) {
  TRecordingHost host;
  host.ScriptAnswers({false});
  EXPECT_FALSE(host.AskYesNo("Первый?", true));
  EXPECT_TRUE(host.AskYesNo("Второй?", true));
  // With the script used up, ConfirmDelete answers false. Its text for one record differs from the
  // text for 3, which embeds the count.
  EXPECT_FALSE(host.ConfirmDelete(1));
  EXPECT_FALSE(host.ConfirmDelete(3));
  const auto questions = host.MessagesOf(TMessageKind::DeleteQuestion);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0], "Удалить выделенную запись?");
  EXPECT_EQ(questions[1], "Удалить все выделенные записи (всего будет удалено 3 записи(ей))?");
  EXPECT_EQ(MessageCaption(TMessageKind::DeleteQuestion), "Предупреждение");
  EXPECT_EQ(MessageCaption(TMessageKind::Question), "Подтверждение");
}

/// The guard of a command turns a failure into an error box with its text, ends the busy state the
/// command began and clears the status; a refusal of the user ends the command without a box.
TEST(RunCommandGuarded, OneGuardTurnsFailuresIntoTheUsersMessage) {
  TRecordingHost host;
  // The command begins busy and sets a status before failing, and the guard has to undo both
  // because the command never does.
  EXPECT_FALSE(RunCommandGuarded(host, [&] {
    host.BeginBusy();
    host.ShowStatus("Работа...");
    throw TUserError("Ошибка записи в файл тиражей!\r\rпричина");
  }));
  EXPECT_EQ(host.MessagesOf(TMessageKind::Error), std::vector<std::string>{"Ошибка записи в файл тиражей!\r\rпричина"});
  EXPECT_TRUE(host.IsIdle());
  EXPECT_EQ(host.StatusText(), "");
  // A refusal also returns false but adds no second error box.
  EXPECT_FALSE(RunCommandGuarded(host, [] { throw TUserRefusal(); }));
  EXPECT_EQ(host.MessagesOf(TMessageKind::Error).size(), 1u);
  EXPECT_TRUE(RunCommandGuarded(host, [] {}));
}

/// A step's status text lasts as long as the step; the text before it comes back, also when the step
/// fails.
TEST(TStatusScope, BringsTheTextBeforeItBack) {
  TRecordingHost host;
  {
    TStatusScope outer(host, "Фильтрация комбинаций...");
    try {
      TStatusScope inner(host, "Создание файла отката...");
      EXPECT_EQ(host.StatusText(), "Создание файла отката...");
      throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(host.StatusText(), "Фильтрация комбинаций...");
  }
  EXPECT_EQ(host.StatusText(), "");
  // Every change is recorded, including the restores on failure and scope exit, ending with the
  // empty text from before the outer scope.
  EXPECT_EQ(host.StatusTexts(), (std::vector<std::string>{"Фильтрация комбинаций...", "Создание файла отката...",
                                                          "Фильтрация комбинаций...", ""}));
}

}  // namespace
}  // namespace numvex
