// A host without windows: records what the engine shows and answers questions from a script.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "support/host.h"

namespace numvex {

/// One message box the engine showed.
struct TRecordedMessage {
  TMessageKind Kind;
  std::string Text;
  bool DefaultYes;
  bool Answer;
};

/// Used by the tests and the command-line tool.
class TRecordingHost : public THost {
 public:
  bool Message(TMessageKind kind, std::string_view text, bool defaultYes) override;
  void ShowWait(std::string_view text) override;
  void SetWaitText(std::string_view text) override;
  void HideWait() override;
  void ProcessEvents() override;

  /// Answers for the next questions, in order; without one a question takes its default.
  void ScriptAnswers(std::initializer_list<bool> answers) { FAnswers.insert(FAnswers.end(), answers); }
  /// Cancels the progress window at its n-th step (counted from 1 in each window).
  void CancelProgressAtStep(int step) { FCancelAtStep = step; }
  /// Called for every message box (the command-line tool prints errors through it).
  void OnMessage(std::function<void(const TRecordedMessage&)> callback) { FOnMessage = std::move(callback); }
  /// Called for every status text.
  void OnStatus(std::function<void(const std::string&)> callback) { FOnStatus = std::move(callback); }

  const std::vector<std::string>& StatusTexts() const { return FStatusTexts; }
  const std::string& LastStatus() const { return FLastStatus; }
  const std::vector<TRecordedMessage>& Messages() const { return FMessages; }
  /// Texts of the recorded messages of one kind.
  std::vector<std::string> MessagesOf(TMessageKind kind) const;
  const std::vector<std::string>& ProgressTexts() const { return FProgressTexts; }
  int ProgressWindowsOpened() const { return FProgressWindows; }
  const std::vector<std::string>& WaitTexts() const { return FWaitTexts; }
  bool WaitVisible() const { return FWaitVisible; }
  int EventsProcessed() const { return FEventsProcessed; }
  void ClearRecords();

 protected:
  void StatusShown(std::string_view text) override;
  void ProgressShown(std::string_view text, int maximum, bool cancelVisible) override;
  void ProgressChanged(std::string_view text, int position) override;
  void ProgressHidden() override {}

 private:
  std::deque<bool> FAnswers;
  std::function<void(const TRecordedMessage&)> FOnMessage;
  std::function<void(const std::string&)> FOnStatus;
  std::vector<std::string> FStatusTexts;
  std::string FLastStatus;
  std::vector<TRecordedMessage> FMessages;
  std::vector<std::string> FProgressTexts;
  std::vector<std::string> FWaitTexts;
  int FProgressWindows = 0;
  int FCancelAtStep = 0;
  bool FWaitVisible = false;
  int FEventsProcessed = 0;
};

}  // namespace numvex
