// The main window of Lotto 6aus49.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/views/template_main.h"

namespace numvex {

class TFormMain : public TTemplateMain {
  Q_OBJECT
 public:
  TFormMain(const TStartSwitches& switches, const std::filesystem::path& dataFolder,
            const std::filesystem::path& executableFolder, const TMainWindowParts& parts = {});
};

}  // namespace numvex
