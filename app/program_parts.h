// The composition of the desktop program's main window: the parts that the higher layers add.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "betting/views/betting_part.h"
#include "online/views/keychain_secret_store.h"
#include "online/views/online_part.h"
#include "workspace/views/analysis_part.h"
#include "workspace/views/analysis_tabs_part.h"
#include "workspace/views/main_window_part.h"

namespace numvex {

/// The card, layout and week tabs; the analysis windows; stakes, ratings and systems; the online services with the
/// proxy password in the system keychain (secrets: how the password is kept, the keychain by default).
inline TMainWindowParts ProgramParts(TSecretStoreMaker secrets = [] {
  return std::make_unique<TKeychainSecretStore>();
}) {
  return {AnalysisTabsPart(), AnalysisPart(), BettingPart(), OnlinePart(std::move(secrets))};
}

}  // namespace numvex
