// The command table of numvex-cli and the context every command runs in.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <charconv>
#include <chrono>
#include <ostream>
#include <span>
#include <stdexcept>

namespace numvex::cli {

// Command groups, each defined in its own file cli/<group>_commands.cpp.
// A new group is one line here and one line in GroupTable below.
std::span<const TCliCommand> BasicCommands();
std::span<const TCliCommand> DrawCommands();
std::span<const TCliCommand> StatCommands();
std::span<const TCliCommand> AnalysisCommands();
std::span<const TCliCommand> StakeCommands();
std::span<const TCliCommand> ScenarioCommands();
std::span<const TCliCommand> OnlineCommands();
std::span<const TCliCommand> ExportCommands();

namespace {

using TCommandGroup = std::span<const TCliCommand> (*)();

// The groups in the order of the usage text.
constexpr TCommandGroup GroupTable[] = {
    &BasicCommands, &DrawCommands,     &StatCommands,   &AnalysisCommands,
    &StakeCommands, &ScenarioCommands, &OnlineCommands, &ExportCommands,
};

// How long a command waits for another program to give the data folder free.
constexpr std::chrono::seconds DataFolderLockWait{5};

}  // namespace

// A "\r\n" pair keeps only its "\n", and a lone "\r" becomes "\n"; for example, "a\rb\r\nc" gives
// "a\nb\nc".
std::string TerminalLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

TCliContext::TCliContext(TCliOptions options, std::ostream& out, std::ostream& err)
    : FOptions(std::move(options)), FOut(out), FErr(err) {
  // Every message box goes through PrintMessage. Status texts are printed only with --progress,
  // and empty ones, which clear the status, are skipped.
  FHost.OnMessage([this](const TRecordedMessage& message) { PrintMessage(message); });
  if (FOptions.Progress)
    FHost.OnStatus([this](const std::string& text) {
      if (!text.empty()) FErr << TerminalLines(text) << '\n';
    });
}

const TDataFolder& TCliContext::DataFolder() {
  // Resolved once from --data-dir or the executable's folder; later calls reuse it.
  if (!FDataFolder)
    FDataFolder = std::make_unique<TDataFolder>(ResolveDataFolder(FOptions.DataDir, ExecutableFolder()));
  return *FDataFolder;
}

TExclusiveLock& TCliContext::LockDataFolder() {
  // Repeat calls within a run return the lock already held.
  if (FLock.Held()) return FLock;
  // Waits up to DataFolderLockWait for the ".lsk" file. Failure is a plain runtime_error, not a
  // usage error, so it is not answered with the usage text and exit code 2.
  if (!FLock.Acquire(DataFolder().ProgramFile(".lsk"), DataFolderLockWait))
    throw std::runtime_error(ExclusiveAccessMessage);
  // Runs only once the lock is held, so no other program can be writing files at the same time.
  DataFolder().RemoveStaleTemporaryFiles();
  return FLock;
}

void TCliContext::PrintMessage(const TRecordedMessage& message) {
  // Questions take their default answer silently; every other box is a text for the user.
  if (IsQuestion(message.Kind)) return;
  // An error box sets ErrorShown, but the text is printed like any other message.
  if (message.Kind == TMessageKind::Error) FErrorShown = true;
  FErr << TerminalLines(message.Text) << '\n';
}

std::vector<TCliCommand> AllCommands() {
  std::vector<TCliCommand> commands;
  // Commands are concatenated in GroupTable order, which is the order of the usage text.
  for (TCommandGroup group : GroupTable) {
    const auto list = group();
    commands.insert(commands.end(), list.begin(), list.end());
  }
  return commands;
}

const TCliCommand* FindCommand(const std::vector<TCliCommand>& commands, const std::string& name) {
  // A linear search in which the first match wins, so an earlier group shadows a duplicate name.
  for (const auto& command : commands)
    if (name == command.Name) return &command;
  return nullptr;
}

std::string UsageText() {
  std::string text =
      "Usage: numvex-cli [--data-dir DIR] [--offset K] [--sorted] [--compare] [--progress] COMMAND [ARGS...]\n"
      "\n"
      "Global options:\n"
      "  --data-dir DIR  the data folder\n"
      "  --offset K      the draws offset: analyse up to the newest draw minus K (default 0)\n"
      "  --sorted        show draw numbers sorted for this run\n"
      "  --compare       compare with the full set of combinations for this run\n"
      "  --progress      print the progress of long work to standard error\n"
      "\n"
      "Commands:\n";
  // Summaries start at column 44; a usage of 44 characters or more gets one space. For example, "
  // repeats [--len N] [--deep N]" is 30 characters, so 14 spaces follow.
  constexpr std::size_t UsageColumn = 44;
  for (const auto& command : AllCommands()) {
    std::string line = std::string("  ") + command.Usage;
    line.append(line.size() < UsageColumn ? UsageColumn - line.size() : 1, ' ');
    text += line + command.Summary + "\n";
  }
  text +=
      "\n"
      "A file that export-csv, gen --out or filter --out writes may be \"-\": standard output (the counts\n"
      "then go to standard error). Commands that write into the data folder wait a few seconds while\n"
      "another program uses it, then give up with exit code 1.\n";
  return text;
}

int ParseIntArgument(const std::string& text, const std::string& what, int minimum, int maximum) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars rejects a leading '+' or space and an out-of-range value; stop != end rejects
  // trailing text such as "10x". For example, "0" with minimum 1 is refused.
  if (text.empty() || error != std::errc() || stop != end || value < minimum || value > maximum)
    throw TUsageError(what + ": expected a whole number from " + std::to_string(minimum) + " to " +
                      std::to_string(maximum) + ", got \"" + text + "\"");
  return value;
}

const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& index) {
  // The value is missing when the option is the last argument; otherwise index is left on the
  // value.
  if (index + 1 >= args.size()) throw TUsageError(args[index] + ": a value is missing");
  return args[++index];
}

const std::string& NonEmptyName(const std::string& name, const std::string& what) {
  // Returns the same reference, so the call can wrap the argument in place.
  if (name.empty()) throw TUsageError(what + ": the name is empty");
  return name;
}

}  // namespace numvex::cli
