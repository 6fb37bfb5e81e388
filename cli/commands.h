// Commands of numvex-cli: the table, the context a command runs in, and the call errors.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/data_folder.h"
#include "support/exclusive_lock.h"
#include "support/recording_host.h"

namespace numvex::cli {

/// The global options, given before the command.
struct TCliOptions {
  std::optional<std::filesystem::path> DataDir;  ///< --data-dir DIR
  int Offset = 0;                                ///< --offset K: the draws offset
  bool Sorted = false;                           ///< --sorted: "SortedDraws" on for this run
  bool Compare = false;                          ///< --compare: "PrefetchsEnabled" on for this run
  bool Progress = false;                         ///< --progress: status texts to standard error
};

/// A wrong call (unknown command or option, missing or malformed argument): usage and exit code 2.
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a command works with: the options, the data folder, a host without windows and the streams.
/// The host prints error, warning and information texts to standard error, answers every question
/// with its default, and with --progress prints status texts to standard error.
class TCliContext {
 public:
  TCliContext(TCliOptions options, std::ostream& out, std::ostream& err);
  TCliContext(const TCliContext&) = delete;
  TCliContext& operator=(const TCliContext&) = delete;

  const TCliOptions& Options() const { return FOptions; }
  /// The data folder, chosen and created on first use.
  const TDataFolder& DataFolder();
  /// Takes the exclusive use of the data folder for the rest of the run, as the desktop program
  /// holds it: every command that writes into the folder calls this before it reads what it will
  /// write. Waits a few seconds while another program holds the folder, then throws the message of
  /// the second-program case. Removes the temporary files that killed writes left in the folder.
  TExclusiveLock& LockDataFolder();
  TRecordingHost& Host() { return FHost; }
  std::ostream& Out() { return FOut; }
  std::ostream& Err() { return FErr; }
  /// True once the engine has shown an error box (the run then ends with exit code 1).
  bool ErrorShown() const { return FErrorShown; }

 private:
  void PrintMessage(const TRecordedMessage& message);

  TCliOptions FOptions;
  std::ostream& FOut;
  std::ostream& FErr;
  TRecordingHost FHost;
  std::unique_ptr<TDataFolder> FDataFolder;
  TExclusiveLock FLock;
  bool FErrorShown = false;
};

/// A command: its arguments (after the command name) in, exit code out (0 on success).
/// Errors are thrown: TUsageError for a wrong call, any other exception for a failure.
using TCliHandler = int (*)(TCliContext& context, const std::vector<std::string>& args);

/// One line of the command table.
struct TCliCommand {
  const char* Name;
  const char* Usage;    ///< the call form shown in the usage text, e.g. "draws [--last N]"
  const char* Summary;  ///< what it does, one short line
  TCliHandler Handler;
};

/// All commands, in the order of the usage text.
std::vector<TCliCommand> AllCommands();
/// The command of that name; nullptr when unknown.
const TCliCommand* FindCommand(const std::vector<TCliCommand>& commands, const std::string& name);
/// The usage text: the call form, the global options and every command.
std::string UsageText();

/// Helpers for handlers that read their arguments.
/// An integer argument in [minimum, maximum]; anything else is a TUsageError naming the option.
int ParseIntArgument(const std::string& text, const std::string& what, int minimum, int maximum);
/// The value after args[index] (args[index] names the option); TUsageError when it is missing.
const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& index);
/// A file or folder name: TUsageError naming what when it is empty (an unset shell variable).
const std::string& NonEmptyName(const std::string& name, const std::string& what);

/// The file name that stands for standard output where a command writes a file.
constexpr const char* StandardOutputName = "-";

/// A message box text for a terminal: its "\r" line breaks as "\n".
std::string TerminalLines(std::string_view text);

}  // namespace numvex::cli
