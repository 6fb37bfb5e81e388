// The one interface through which the engine reaches the user.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace numvex {

/// Kinds of modal message box with their fixed captions.
enum class TMessageKind {
  Error,           ///< "Ошибка"
  Information,     ///< "Информация"
  Warning,         ///< "Внимание!"
  Caution,         ///< "Предупреждение"
  Question,        ///< Yes/No, "Подтверждение"
  DeleteQuestion,  ///< Yes/No, "Предупреждение"
  ErrorQuestion,   ///< Yes/No with the question icon, "Ошибка" (retry after a failure)
};

/// Whether a message box of this kind asks Yes or No.
bool IsQuestion(TMessageKind kind);

/// The caption a message box of this kind carries.
std::string_view MessageCaption(TMessageKind kind);

/// What the engine asks of the window (or of a test or the command-line tool).
class THost {
 public:
  virtual ~THost() = default;

  /// Puts text into the status panel and lets the window repaint.
  void ShowStatus(std::string_view text);
  /// The text the status panel shows.
  const std::string& StatusText() const { return FStatusText; }

  /// Busy state: a nesting counter; the window shows the busy cursor above zero.
  void BeginBusy();
  /// Subtracts one unless already zero.
  void EndBusy();
  bool IsIdle() const { return FBusyCount == 0; }
  int BusyCount() const { return FBusyCount; }

  /// A modal message box. For questions the result is true for Yes; other kinds return true.
  virtual bool Message(TMessageKind kind, std::string_view text, bool defaultYes) = 0;

  void ShowError(std::string_view text) { Message(TMessageKind::Error, text, true); }
  void ShowInformation(std::string_view text) { Message(TMessageKind::Information, text, true); }
  void ShowWarning(std::string_view text) { Message(TMessageKind::Warning, text, true); }
  void ShowCaution(std::string_view text) { Message(TMessageKind::Caution, text, true); }
  /// Yes/No question "Подтверждение" with the given default button.
  bool AskYesNo(std::string_view text, bool defaultYes) { return Message(TMessageKind::Question, text, defaultYes); }
  /// Deletion confirmation for count records ("Предупреждение", No as default).
  bool ConfirmDelete(int count);

  /// Progress window: one at a time; opening a second one throws "Окно индикатора уже создано!".
  void ProgressOpen(std::string_view text, int maximum, bool cancelVisible);
  /// Adds one to the gauge (never beyond the maximum) and lets the window repaint.
  void ProgressStep();
  void ProgressSetText(std::string_view text);
  bool ProgressCancelled() const { return FProgressCancelled; }
  bool ProgressIsOpen() const { return FProgressOpen; }
  int ProgressPosition() const { return FProgressPosition; }
  int ProgressMaximum() const { return FProgressMaximum; }
  void ProgressClose();

  /// Wait window: one small label window, process-wide.
  virtual void ShowWait(std::string_view text) = 0;
  virtual void SetWaitText(std::string_view text) = 0;
  virtual void HideWait() = 0;

  /// Lets pending window events run (repaint, the stop command).
  virtual void ProcessEvents() = 0;

 protected:
  /// Window side of ShowStatus.
  virtual void StatusShown(std::string_view text) = 0;
  /// Called when the counter leaves or reaches zero.
  virtual void BusyChanged(bool busy) { (void)busy; }
  /// Window side of the progress operations; the state above is kept here.
  virtual void ProgressShown(std::string_view text, int maximum, bool cancelVisible) = 0;
  virtual void ProgressChanged(std::string_view text, int position) = 0;
  virtual void ProgressHidden() = 0;
  void SetProgressCancelled() { FProgressCancelled = true; }

 private:
  std::string FStatusText;
  int FBusyCount = 0;
  bool FProgressOpen = false;
  bool FProgressCancelled = false;
  int FProgressPosition = 0;
  int FProgressMaximum = 0;
  std::string FProgressText;
};

/// Runs a user command at its error boundary, the one place where the window turns a failure into
/// the user's message: an exception becomes an error box with its text (a TUserRefusal ends the command
/// silently), the status text is cleared, and the busy state the command began is ended, so the host
/// is as before. False when the command failed.
bool RunCommandGuarded(THost& host, const std::function<void()>& command);

/// Shows a status text for a scope and brings the text before it back on the way out (also when the
/// scope leaves by an exception), so steps inside a command may show their own texts.
class TStatusScope {
 public:
  TStatusScope(THost& host, std::string_view text) : FHost(host), FBefore(host.StatusText()) { FHost.ShowStatus(text); }
  ~TStatusScope() { FHost.ShowStatus(FBefore); }
  TStatusScope(const TStatusScope&) = delete;
  TStatusScope& operator=(const TStatusScope&) = delete;

 private:
  THost& FHost;
  std::string FBefore;
};

/// Brackets a scope with BeginBusy/EndBusy, also when it leaves by an exception.
class TBusyScope {
 public:
  explicit TBusyScope(THost& host) : FHost(host) { FHost.BeginBusy(); }
  ~TBusyScope() { FHost.EndBusy(); }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  THost& FHost;
};

/// Shows the wait window for a scope and hides it on the way out.
class TWaitScope {
 public:
  TWaitScope(THost& host, std::string_view text) : FHost(host) { FHost.ShowWait(text); }
  ~TWaitScope() { FHost.HideWait(); }
  TWaitScope(const TWaitScope&) = delete;
  TWaitScope& operator=(const TWaitScope&) = delete;

 private:
  THost& FHost;
};

/// Opens the progress window for a scope and closes it on the way out.
class TProgressScope {
 public:
  TProgressScope(THost& host, std::string_view text, int maximum, bool cancelVisible = false) : FHost(host) {
    FHost.ProgressOpen(text, maximum, cancelVisible);
  }
  ~TProgressScope() { FHost.ProgressClose(); }
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;

 private:
  THost& FHost;
};

}  // namespace numvex
