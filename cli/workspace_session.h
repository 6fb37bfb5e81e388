// The workspace a command of numvex-cli works on, opened as the desktop program opens it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "workspace/workspace.h"

namespace numvex::cli {

class TCliContext;

/// The workspace of the data folder with the archive loaded and the global options applied
/// (--offset, --sorted). The combination list is empty until a command fills it.
std::unique_ptr<TWorkspace> OpenWorkspace(TCliContext& context);

/// Exit code of a command that reported its errors through the host.
int ExitCode(const TCliContext& context);

}  // namespace numvex::cli
