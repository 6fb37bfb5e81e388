// The main window of Lotto 6aus49.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/form_main.h"

namespace numvex {

TFormMain::TFormMain(const TStartSwitches& switches, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& executableFolder, const TMainWindowParts& parts)
    : TTemplateMain(switches, dataFolder, executableFolder, QStringLiteral("Numvex — Lotto 6aus49"), parts) {}

}  // namespace numvex
