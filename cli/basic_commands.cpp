// The commands that need no data: help and version.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <span>

#include "cli/commands.h"

namespace numvex::cli {

namespace {

// Only the first extra argument is named in the error.
void ExpectNoArguments(const std::vector<std::string>& args) {
  if (!args.empty()) throw TUsageError("unexpected argument \"" + args.front() + "\"");
}

// Returns 0 without consulting ErrorShown, since it reads no data.
int HelpCommand(TCliContext& context, const std::vector<std::string>& args) {
  ExpectNoArguments(args);
  context.Out() << UsageText();
  return 0;
}

int VersionCommand(TCliContext& context, const std::vector<std::string>& args) {
  ExpectNoArguments(args);
  // NUMVEX_VERSION comes from the build as a macro.
  context.Out() << "Numvex " << NUMVEX_VERSION << '\n';
  return 0;
}

constexpr TCliCommand Commands[] = {
    {.Name = "help", .Usage = "help, --help", .Summary = "this usage text", .Handler = &HelpCommand},
    {.Name = "version", .Usage = "version, --version", .Summary = "the program's version", .Handler = &VersionCommand},
};

}  // namespace

std::span<const TCliCommand> BasicCommands() { return Commands; }

}  // namespace numvex::cli
