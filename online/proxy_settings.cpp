// The user's proxy settings: the section "PROXY" of the settings file, the password in the secret store.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/proxy_settings.h"

#include <optional>
#include <stdexcept>

#include "support/format.h"
#include "support/host.h"
#include "support/ini_file.h"
#include "support/secret_store.h"
#include "support/translation.h"

namespace numvex {

namespace {

constexpr const char* PlainPasswordKey = "ProxyPassword";

}  // namespace

TProxyMode TProxy::EffectiveMode() const {
  if (Mode == 1) return TProxyMode::Auto;
  if (Mode == 2) return TProxyMode::Manual;
  return TProxyMode::Off;
}

TProxySettings::TProxySettings(THost& host, TIniFile& settings, TSecretStore* secrets)
    : FHost(host), FSettings(settings), FSecrets(secrets) {}

bool TProxySettings::PasswordPersistent() const { return FSecrets != nullptr && FSecrets->Available(); }

// One entry per settings file, so two data folders keep their own passwords.
std::string TProxySettings::SecretKey() const { return "ProxyPassword " + FSettings.Path().string(); }

void TProxySettings::Load() {
  TBusyScope busy(FHost);
  TStatusScope status(FHost, TranslateText("numvex", "Загрузка файла конфигурации..."));
  TProxy proxy;
  proxy.Server = FSettings.ReadString(ProxySection, "ProxyServer", "");
  // Files written before the mode existed name a server for a manual proxy.
  const int impliedMode = proxy.Server.empty() ? 0 : 2;
  proxy.Mode = FSettings.ReadInteger(ProxySection, "ProxyMode", impliedMode);
  proxy.Port = FSettings.ReadInteger(ProxySection, "ProxyPort", 80);
  proxy.Username = FSettings.ReadString(ProxySection, "ProxyUsername", "");
  const bool plainPassword = FSettings.ValueExists(ProxySection, PlainPasswordKey);
  // A plain password is moved by the next save, but only where it can go: without a store the
  // file keeps what it holds rather than losing the password.
  proxy.Saved = !(plainPassword && PasswordPersistent());
  std::string failure;
  if (plainPassword) {
    proxy.Password = FSettings.ReadString(ProxySection, PlainPasswordKey, "");
  } else if (PasswordPersistent()) {
    try {
      proxy.Password = FSecrets->Read(SecretKey()).value_or("");
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  // A keychain that refuses the password leaves the rest of the settings in force.
  FProxy = proxy;
  if (!failure.empty())
    throw std::runtime_error(Format(TranslateText("numvex", "Ошибка чтения файла конфигурации!\r\r%s"), {failure}));
}

void TProxySettings::StorePassword() {
  if (!PasswordPersistent()) return;
  if (FProxy.Password.empty()) {
    FSecrets->Erase(SecretKey());
  } else {
    FSecrets->Write(SecretKey(), FProxy.Password);
  }
}

void TProxySettings::Save(bool showStatus) {
  std::optional<TBusyScope> busy;
  std::optional<TStatusScope> status;
  if (showStatus) {
    busy.emplace(FHost);
    status.emplace(FHost, TranslateText("numvex", "Сохранение файла конфигурации..."));
  }
  try {
    FSettings.WriteInteger(ProxySection, "ProxyMode", FProxy.Mode);
    FSettings.WriteString(ProxySection, "ProxyServer", FProxy.Server);
    FSettings.WriteInteger(ProxySection, "ProxyPort", FProxy.Port);
    FSettings.WriteString(ProxySection, "ProxyUsername", FProxy.Username);
    FSettings.DeleteKey(ProxySection, PlainPasswordKey);
    FSettings.Flush();
    StorePassword();
    FProxy.Saved = true;
  } catch (const std::exception& error) {
    throw std::runtime_error(
        Format(TranslateText("numvex", "Ошибка записи в файл конфигурации!\r\r%s"), {error.what()}));
  }
}

void TProxySettings::SaveIfChanged() {
  if (!FProxy.Saved) Save(false);
}

void TProxySettings::Edit(TProxyMode mode, const std::string& server, int port, const std::string& username,
                          const std::string& password) {
  FProxy.Mode = static_cast<int>(mode);
  FProxy.Server = server;
  FProxy.Port = port;
  FProxy.Username = username;
  FProxy.Password = password;
  FProxy.Saved = false;
  if (mode == TProxyMode::Auto) {
    // The search picks its own proxies; what the fields held would be sent to strangers.
    FProxy.Server.clear();
    FProxy.Port = 0;
    FProxy.Username.clear();
    FProxy.Password.clear();
  }
  Save(true);
}

}  // namespace numvex
