// The workspace a command of numvex-cli works on, opened as the desktop program opens it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "workspace/workspace.h"

namespace numvex::cli {

class TCliContext;

/// The workspace of the data folder with the archive loaded and the global options applied
/// (--offset, --sorted). The combination list is empty until a command fills it.
std::unique_ptr<TWorkspace> OpenWorkspace(TCliContext& context);

/// Exit code of a command that reported its errors through the host.
int ExitCode(const TCliContext& context);

/// True for the file name that stands for standard output ("-").
bool IsStandardOutput(const std::string& file);
/// Where the counts of a command go: standard output, unless its result itself goes there.
std::ostream& SummaryStream(TCliContext& context, const std::string& resultFile);
/// A result that goes to standard output; a reader that went away is a failure of the command.
void WriteStandardOutput(TCliContext& context, std::string_view text);
/// Writes the combination list to the file or, for "-", to standard output; nothing for an empty
/// name; throws what the write throws.
void WriteCombinations(TCliContext& context, const TCombList& combs, const std::string& file);

}  // namespace numvex::cli
