// numvex-cli: the engine without windows, for scripting, tests and benchmarks.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace {

using namespace numvex::cli;

constexpr int ExitFailure = 1;
constexpr int ExitWrongCall = 2;

// The switches that read like commands ("--help", "--version") are the commands themselves.
std::string CommandName(const std::string& word) {
  if (word == "--help") return "help";
  if (word == "--version") return "version";
  return word;
}

bool IsGlobalOption(const std::string& word) {
  return word == "--data-dir" || word == "--offset" || word == "--sorted" || word == "--compare" ||
         word == "--progress";
}

// Reads the global options up to the command; index is left at the command word.
TCliOptions ParseGlobalOptions(const std::vector<std::string>& args, std::size_t& index) {
  TCliOptions options;
  for (; index < args.size() && IsGlobalOption(args[index]); ++index) {
    const std::string& option = args[index];
    if (option == "--data-dir") {
      options.DataDir = NonEmptyName(OptionValue(args, index), "--data-dir");
    } else if (option == "--offset") {
      options.Offset = ParseIntArgument(OptionValue(args, index), "--offset", 0, 1000000);
    } else if (option == "--sorted") {
      options.Sorted = true;
    } else if (option == "--compare") {
      options.Compare = true;
    } else {
      options.Progress = true;
    }
  }
  if (index >= args.size()) throw TUsageError("a command is missing");
  return options;
}

int WrongCall(const std::string& reason) {
  std::cerr << "numvex-cli: " << reason << "\n\n" << UsageText();
  return ExitWrongCall;
}

int Run(const std::vector<std::string>& args) {
  std::size_t index = 0;
  const TCliOptions options = ParseGlobalOptions(args, index);
  const std::vector<TCliCommand> commands = AllCommands();
  const TCliCommand* command = FindCommand(commands, CommandName(args[index]));
  if (command == nullptr) throw TUsageError("unknown command or option \"" + args[index] + "\"");
  TCliContext context(options, std::cout, std::cerr);
  const std::vector<std::string> commandArgs(args.begin() + static_cast<std::ptrdiff_t>(index) + 1, args.end());
  int code = command->Handler(context, commandArgs);
  std::cout.flush();
  if (code == 0 && context.ErrorShown()) code = ExitFailure;
  if (code == 0 && !std::cout) {
    std::cerr << "numvex-cli: standard output could not be written\n";
    code = ExitFailure;
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // A reader that went away (export-csv - | head) is a write error to report, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return Run(args);
  } catch (const TUsageError& error) {
    return WrongCall(error.what());
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << TerminalLines(error.what()) << '\n';
    return ExitFailure;
  }
}
