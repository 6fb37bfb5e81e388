// A secret store of the tests: secrets in a map, availability and failures switchable.
#pragma once

#include <map>
#include <string>

#include "support/secret_store.h"

namespace numvex::testing {

// The switches let a test make the store unavailable or make reads and writes throw
// TSecretStoreError. Erase has no switch, and erasing an unknown key does nothing.
class TMemorySecretStore : public TSecretStore {
 public:
  std::map<std::string, std::string> Secrets;
  bool IsAvailable = true;
  bool FailWrites = false;
  bool FailReads = false;

  bool Available() override { return IsAvailable; }
  // FailReads is checked before the lookup. An unknown key gives an empty optional.
  std::optional<std::string> Read(std::string_view key) override {
    if (FailReads) throw TSecretStoreError("access to the keyring was denied");
    const auto it = Secrets.find(std::string(key));
    return it == Secrets.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  void Write(std::string_view key, std::string_view secret) override {
    if (FailWrites) throw TSecretStoreError("the keyring is locked");
    Secrets[std::string(key)] = secret;
  }
  void Erase(std::string_view key) override { Secrets.erase(std::string(key)); }
};

}  // namespace numvex::testing
