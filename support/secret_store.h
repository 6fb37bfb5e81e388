// The system's protected per-user storage for secrets (the proxy password), as the engine sees it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numvex {

/// A secret store that could not be read or written; what() says why.
class TSecretStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Secrets kept beyond the running session, never in a settings file. The desktop program hands in
/// the system keychain; without one (numvex-cli, a machine without a keyring) secrets live only in
/// memory for the session.
class TSecretStore {
 public:
  virtual ~TSecretStore() = default;
  /// Whether the store can keep secrets now; a store that is not available is never written.
  virtual bool Available() = 0;
  /// The secret under key; none when nothing is stored. Throws TSecretStoreError.
  virtual std::optional<std::string> Read(std::string_view key) = 0;
  /// Stores the secret under key, replacing an older one. Throws TSecretStoreError.
  virtual void Write(std::string_view key, std::string_view secret) = 0;
  /// Removes the secret under key; nothing stored is no error. Throws TSecretStoreError.
  virtual void Erase(std::string_view key) = 0;
};

}  // namespace numvex
