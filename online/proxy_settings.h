// The user's proxy settings: the section "PROXY" of the settings file, the password in the secret store.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace numvex {

class THost;
class TIniFile;
class TSecretStore;

/// Section of the settings file that holds the proxy.
constexpr const char* ProxySection = "PROXY";

/// How page requests of the main window reach the network.
enum class TProxyMode { Off = 0, Auto = 1, Manual = 2 };

/// The proxy settings the main window holds for the whole run.
struct TProxy {
  int Mode = 0;  ///< as stored: 0 none, 1 automatic search, 2 manual; any other value behaves as 0
  std::string Server;
  int Port = 80;
  std::string Username;
  std::string Password;
  bool Saved = false;  ///< the five values above equal what is stored

  TProxyMode EffectiveMode() const;
};

/// Reads and writes TProxy. The password never goes to the settings file: it is kept in the secret
/// store when one is available, otherwise only for the running session. A plain "ProxyPassword"
/// found in the file is still read; the next save moves it out of the file.
class TProxySettings {
 public:
  /// secrets may be null (no secret store: passwords live for the session only).
  TProxySettings(THost& host, TIniFile& settings, TSecretStore* secrets);

  TProxy& Proxy() { return FProxy; }
  const TProxy& Proxy() const { return FProxy; }
  THost& Host() const { return FHost; }

  /// Whether a password outlives the session (a secret store is available).
  bool PasswordPersistent() const;

  /// Reads the section with the status text "Загрузка файла конфигурации..." (busy); afterwards
  /// Saved is true unless a plain password waits to be moved into the secret store. Throws
  /// "Ошибка чтения файла конфигурации!\r\r%s".
  void Load();
  /// Writes "ProxyMode", "ProxyServer", "ProxyPort", "ProxyUsername" and flushes the file, then
  /// stores the password; Saved becomes true. With showStatus the status text reads
  /// "Сохранение файла конфигурации..." (busy). Throws "Ошибка записи в файл конфигурации!\r\r%s".
  void Save(bool showStatus);
  /// Save (no status) when Saved is false.
  void SaveIfChanged();

  /// The OK of the proxy dialog: the fields and the mode taken over (automatic mode clears server,
  /// port, user and password), then saved with the status text.
  void Edit(TProxyMode mode, const std::string& server, int port, const std::string& username,
            const std::string& password);

 private:
  std::string SecretKey() const;
  void StorePassword();

  THost& FHost;
  TIniFile& FSettings;
  TSecretStore* FSecrets;
  TProxy FProxy;
};

}  // namespace numvex
