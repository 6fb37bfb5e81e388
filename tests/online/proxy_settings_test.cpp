/*
 * Tests the proxy settings against a real settings file in a temporary folder: each test writes
 * the file or leaves it empty, opens it through the fixture's Open, then edits or saves and reads
 * the bytes back. The fixture owns a host that records status texts and a memory secret store
 * whose availability and failures the tests switch. It also owns the INI file and settings
 * objects, which Open rebuilds in that order so each open sees the file as last written. Tests
 * check what reaches the file, what reaches the store and what the host showed.
 */
#include "online/proxy_settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/ini_file.h"
#include "support/recording_host.h"
#include "support_lib/memory_secret_store.h"
#include "support_lib/test_data.h"

namespace numvex {
namespace {

using numvex::testing::ReadFileBytes;
using numvex::testing::TMemorySecretStore;
using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

// A settings file in a fresh folder, opened as the program opens it.
struct TProxySettingsTest : ::testing::Test {
  TTempDir Dir;
  TRecordingHost Host;
  TMemorySecretStore Store;
  std::unique_ptr<TIniFile> Ini;
  std::unique_ptr<TProxySettings> Settings;

  std::filesystem::path File() const { return Dir / "Numvex_6aus49.ini"; }
  // Opens the file again, as the next start of the program does.
  TProxySettings& Open(TSecretStore* store) {
    // The settings object is built over *Ini, so it is released before Ini is replaced and never
    // outlives the INI object it was built over.
    Settings.reset();
    Ini = std::make_unique<TIniFile>(File());
    Settings = std::make_unique<TProxySettings>(Host, *Ini, store);
    // Settings is already assigned when Load runs, so if Load throws the test can still inspect
    // the half-loaded settings through the fixture.
    Settings->Load();
    return *Settings;
  }
};

TEST_F(TProxySettingsTest, MissingKeysTakeTheirDefaults) {
  struct TCase {
    const char* Text;
    int Mode;
    TProxyMode Effective;
    const char* Server;
    int Port;
  };
  // A missing ProxyMode reads as 2 when a server is given and 0 otherwise; an unknown mode such as
  // 5 is kept as it stands but acts as Off; a missing port reads as 80. Each case rewrites the
  // same file and reopens it.
  const TCase cases[] = {
      {"", 0, TProxyMode::Off, "", 80},
      {"[PROXY]\nProxyServer=proxy.lan\n", 2, TProxyMode::Manual, "proxy.lan", 80},
      {"[PROXY]\nProxyMode=1\nProxyPort=8080\n", 1, TProxyMode::Auto, "", 8080},
      {"[PROXY]\nProxyMode=5\nProxyServer=proxy.lan\nProxyPort=3128\n", 5, TProxyMode::Off, "proxy.lan", 3128},
      {"[PROXY]\nProxyMode=0\nProxyServer=proxy.lan\n", 0, TProxyMode::Off, "proxy.lan", 80},
  };
  for (const TCase& c : cases) {
    WriteFileBytes(File(), c.Text);
    const TProxy& proxy = Open(&Store).Proxy();
    EXPECT_EQ(proxy.Mode, c.Mode) << c.Text;
    EXPECT_EQ(proxy.EffectiveMode(), c.Effective) << c.Text;
    EXPECT_EQ(proxy.Server, c.Server) << c.Text;
    EXPECT_EQ(proxy.Port, c.Port) << c.Text;
    EXPECT_TRUE(proxy.Saved) << c.Text;
  }
  // Status texts pile up over all five opens: the first is the loading message, and the last being
  // empty means the status line was cleared.
  EXPECT_EQ(Host.StatusTexts().front(), "Загрузка файла конфигурации...");
  EXPECT_EQ(Host.LastStatus(), "");
  EXPECT_TRUE(Host.IsIdle());
}

TEST_F(TProxySettingsTest, PasswordGoesToTheStoreAndNeverToTheFile) {
  // Edit writes the file at once: the bytes are read straight after it with no separate save call.
  Open(&Store).Edit(TProxyMode::Manual, "proxy.lan", 3128, "ivan", "Пароль-42");
  const std::string text = ReadFileBytes(File());
  EXPECT_EQ(text.find("Пароль-42"), std::string::npos) << text;
  EXPECT_EQ(text.find("ProxyPassword"), std::string::npos) << text;
  // The four keys must stand together in this order, with no password key among them.
  EXPECT_NE(text.find("ProxyMode=2\nProxyServer=proxy.lan\nProxyPort=3128\nProxyUsername=ivan\n"), std::string::npos)
      << text;
  EXPECT_EQ(Host.StatusTexts().back(), "");
  EXPECT_NE(std::find(Host.StatusTexts().begin(), Host.StatusTexts().end(), "Сохранение файла конфигурации..."),
            Host.StatusTexts().end());

  // Reopening builds new settings over the same store, so the password can only come back from the
  // store.
  const TProxy& reopened = Open(&Store).Proxy();
  EXPECT_EQ(reopened.Username, "ivan");
  EXPECT_EQ(reopened.Password, "Пароль-42");
  EXPECT_TRUE(Settings->PasswordPersistent());
}

TEST_F(TProxySettingsTest, WithoutAStoreThePasswordLivesForTheSessionOnly) {
  // A null store and a store that reports itself unavailable must behave alike; IsAvailable is
  // cleared before each round, which only matters for the second.
  for (TSecretStore* store : {static_cast<TSecretStore*>(nullptr), static_cast<TSecretStore*>(&Store)}) {
    Store.IsAvailable = false;
    TProxySettings& settings = Open(store);
    EXPECT_FALSE(settings.PasswordPersistent());
    settings.Edit(TProxyMode::Manual, "proxy.lan", 3128, "ivan", "secret-1");
    EXPECT_EQ(settings.Proxy().Password, "secret-1");
    EXPECT_EQ(ReadFileBytes(File()).find("secret-1"), std::string::npos);
    EXPECT_TRUE(Store.Secrets.empty());
    // A fresh open finds no password, since neither the file nor the store kept it.
    EXPECT_EQ(Open(store).Proxy().Password, "");
  }
}

TEST_F(TProxySettingsTest, PlainPasswordOfAnOlderFileMovesToTheStore) {
  WriteFileBytes(File(), "[PROXY]\nProxyServer=proxy.lan\nProxyUsername=ivan\nProxyPassword=old-pw\n");
  TProxySettings& settings = Open(&Store);
  EXPECT_EQ(settings.Proxy().Password, "old-pw");
  // A plain password in the file leaves the settings unsaved when a store can take it, so
  // SaveIfChanged rewrites the file without it and the reopen reads it from the store.
  EXPECT_FALSE(settings.Proxy().Saved);
  settings.SaveIfChanged();
  EXPECT_EQ(ReadFileBytes(File()).find("old-pw"), std::string::npos);
  EXPECT_EQ(Open(&Store).Proxy().Password, "old-pw");
}

TEST_F(TProxySettingsTest, PlainPasswordStaysWhereNoStoreCouldTakeIt) {
  const std::string text = "[PROXY]\nProxyServer=proxy.lan\nProxyPassword=old-pw\n";
  WriteFileBytes(File(), text);
  TProxySettings& settings = Open(nullptr);
  EXPECT_EQ(settings.Proxy().Password, "old-pw");
  EXPECT_TRUE(settings.Proxy().Saved);
  settings.SaveIfChanged();
  // With no store the file is left byte for byte as it was, plain password included.
  EXPECT_EQ(ReadFileBytes(File()), text);
}

TEST_F(TProxySettingsTest, AutomaticModeForgetsWhatTheFieldsHeld) {
  TProxySettings& settings = Open(&Store);
  settings.Edit(TProxyMode::Manual, "proxy.lan", 3128, "ivan", "secret-1");
  // Switching to Auto drops the typed server, port, user and password, and the earlier password is
  // erased from the store as well.
  settings.Edit(TProxyMode::Auto, "typed.example", 8080, "typed", "typed-pw");
  const TProxy& proxy = settings.Proxy();
  EXPECT_EQ(proxy.Mode, 1);
  EXPECT_EQ(proxy.Server, "");
  EXPECT_EQ(proxy.Port, 0);
  EXPECT_EQ(proxy.Username, "");
  EXPECT_EQ(proxy.Password, "");
  EXPECT_TRUE(proxy.Saved);
  EXPECT_TRUE(Store.Secrets.empty());
  EXPECT_EQ(ReadFileBytes(File()).find("typed"), std::string::npos);
}

TEST_F(TProxySettingsTest, FailuresCarryTheProgramsMessages) {
  TProxySettings& settings = Open(&Store);
  Store.FailWrites = true;
  try {
    settings.Edit(TProxyMode::Manual, "proxy.lan", 3128, "ivan", "secret-1");
    FAIL() << "a store that refuses the password must fail the save";
  } catch (const std::exception& error) {
    // The message is the program's write-error text, two carriage returns, then the store's own
    // error text.
    EXPECT_EQ(std::string(error.what()), "Ошибка записи в файл конфигурации!\r\rthe keyring is locked");
  }
  EXPECT_FALSE(settings.Proxy().Saved);
  EXPECT_EQ(ReadFileBytes(File()).find("secret-1"), std::string::npos);
  // Even after the throw the host is idle again and its status cleared.
  EXPECT_TRUE(Host.IsIdle());
  EXPECT_EQ(Host.LastStatus(), "");

  // A keychain that refuses the password is reported; the rest of the settings stays in force.
  Store.FailWrites = false;
  Store.FailReads = true;
  try {
    Open(&Store);
    FAIL() << "a refused password must be reported";
  } catch (const std::exception& error) {
    EXPECT_EQ(std::string(error.what()), "Ошибка чтения файла конфигурации!\r\raccess to the keyring was denied");
  }
  // Mode and server are read from the file as the failed edit left it; only the password, which
  // the store refused to read, stays empty.
  EXPECT_EQ(Settings->Proxy().EffectiveMode(), TProxyMode::Manual);
  EXPECT_EQ(Settings->Proxy().Server, "proxy.lan");
  EXPECT_EQ(Settings->Proxy().Password, "");
}

}  // namespace
}  // namespace numvex
