// Starting the program anew (a new interface language, an update) while this process ends.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace numvex {

/// Starts the program again with the arguments of this run and a "restart" switch that names this
/// process, so the new one waits until this one has ended (RestartArguments); false when it could not
/// be started. The caller then closes the main window, which writes the layout and ends this process.
bool StartRestartedProgram();

}  // namespace numvex
