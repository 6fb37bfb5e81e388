// A host without windows: records what the engine shows and answers questions from a script.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_host.h"

namespace numvex {

namespace {
// Status texts are kept for inspection; a runaway loop must not fill the memory.
constexpr size_t MaxStatusRecords = 100000;
}  // namespace

void TRecordingHost::StatusShown(std::string_view text) {
  // The last status is always updated, even after the list reaches its cap.
  FLastStatus = text;
  if (FStatusTexts.size() < MaxStatusRecords) FStatusTexts.emplace_back(text);
  if (FOnStatus) FOnStatus(FLastStatus);
}

bool TRecordingHost::Message(TMessageKind kind, std::string_view text, bool defaultYes) {
  bool answer = true;
  // Messages that are not questions always answer true. Questions take scripted answers in order,
  // and each answer is used once; when none are left they take defaultYes.
  if (IsQuestion(kind)) {
    answer = defaultYes;
    if (!FAnswers.empty()) {
      answer = FAnswers.front();
      FAnswers.pop_front();
    }
  }
  FMessages.push_back({kind, std::string(text), defaultYes, answer});
  // The callback gets a reference into FMessages, which stays valid only until the next message is
  // recorded.
  if (FOnMessage) FOnMessage(FMessages.back());
  return answer;
}

std::vector<std::string> TRecordingHost::MessagesOf(TMessageKind kind) const {
  std::vector<std::string> texts;
  for (const auto& m : FMessages)
    if (m.Kind == kind) texts.push_back(m.Text);
  return texts;
}

void TRecordingHost::ShowWait(std::string_view text) {
  FWaitVisible = true;
  FWaitTexts.emplace_back(text);
}

void TRecordingHost::SetWaitText(std::string_view text) {
  // Text set while no wait window is shown is not recorded.
  if (FWaitVisible) FWaitTexts.emplace_back(text);
}

void TRecordingHost::HideWait() { FWaitVisible = false; }

void TRecordingHost::ProcessEvents() { ++FEventsProcessed; }

void TRecordingHost::ClearRecords() {
  // Counters, the last status, scripted answers and wait visibility are kept.
  FStatusTexts.clear();
  FMessages.clear();
  FProgressTexts.clear();
  FWaitTexts.clear();
}

void TRecordingHost::ProgressShown(std::string_view text, int, bool) {
  ++FProgressWindows;
  FProgressTexts.emplace_back(text);
}

void TRecordingHost::ProgressChanged(std::string_view text, int position) {
  if (FProgressTexts.empty() || FProgressTexts.back() != text) FProgressTexts.emplace_back(text);
  // A step of 0 turns cancelling off. Otherwise the first change whose position reaches the step
  // cancels, so a position of 5 cancels at step 3.
  if (FCancelAtStep > 0 && position >= FCancelAtStep) SetProgressCancelled();
}

}  // namespace numvex
