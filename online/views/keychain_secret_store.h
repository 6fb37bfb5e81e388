// The system keychain (Secret Service) as the program's secret store, through QtKeychain.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "support/secret_store.h"

namespace numvex {

/// Secrets under one service name of the user's keychain; never the insecure plain-text fallback.
/// Each operation waits for the keychain (its own event loop, at most 20 s).
class TKeychainSecretStore final : public TSecretStore {
 public:
  explicit TKeychainSecretStore(QString service = QStringLiteral("Numvex_6aus49"));

  /// Asks the keychain once: available when a read ends with a secret or with "not found".
  bool Available() override;
  std::optional<std::string> Read(std::string_view key) override;
  void Write(std::string_view key, std::string_view secret) override;
  void Erase(std::string_view key) override;

 private:
  QString FService;
  std::optional<bool> FAvailable;
};

}  // namespace numvex
