// The host of the desktop program: status text, busy cursor, message boxes, progress and wait windows.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/host.h"

class QWidget;

namespace numvex {

class TFormProgress;
class TFormWait;

/// A message box the host is about to show; a hook may answer it instead of the user.
struct TMessageRequest {
  TMessageKind Kind;
  QString Caption;
  QString Text;
  bool DefaultYes;
};

class TQtHost : public THost {
 public:
  /// Shows a text in the status panel; set by the main window.
  using TStatusSink = std::function<void(const QString&)>;
  /// Answers a message box without showing it (tests); std::nullopt shows the box.
  using TAnswerHook = std::function<std::optional<bool>(const TMessageRequest&)>;

  TQtHost();
  ~TQtHost() override;

  void SetStatusSink(TStatusSink sink) { FStatusSink = std::move(sink); }
  void SetAnswerHook(TAnswerHook hook) { FAnswerHook = std::move(hook); }
  /// Told when the busy counter leaves or reaches zero (the window re-evaluates its commands).
  void SetBusySink(std::function<void(bool)> sink) { FBusySink = std::move(sink); }
  /// The window that owns message boxes and the progress window.
  void SetParentWindow(QWidget* window) { FParent = window; }

  bool Message(TMessageKind kind, std::string_view text, bool defaultYes) override;
  void ShowWait(std::string_view text) override;
  void SetWaitText(std::string_view text) override;
  void HideWait() override;
  void ProcessEvents() override;

  TFormProgress* ProgressWindow() const { return FProgress.get(); }
  TFormWait* WaitWindow() const { return FWait.get(); }

 protected:
  void StatusShown(std::string_view text) override;
  void BusyChanged(bool busy) override;
  void ProgressShown(std::string_view text, int maximum, bool cancelVisible) override;
  void ProgressChanged(std::string_view text, int position) override;
  void ProgressHidden() override;

 private:
  bool ShowMessageBox(const TMessageRequest& request);

  TStatusSink FStatusSink;
  TAnswerHook FAnswerHook;
  std::function<void(bool)> FBusySink;
  QPointer<QWidget> FParent;
  std::unique_ptr<TFormProgress> FProgress;
  std::unique_ptr<TFormWait> FWait;
};

}  // namespace numvex
