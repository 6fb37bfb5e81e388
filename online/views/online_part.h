// The online side of the main window: the proxy settings and the draw download.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "online/online_services.h"
#include "support/secret_store.h"
#include "support/views/action_table.h"
#include "workspace/views/main_window_part.h"

namespace numvex {

/// Holds the window's online services (the HTTP client, the proxy settings loaded at creation, the
/// page fetcher) and the actions "Параметры proxy-сервера" (EditProxy) and "Загрузка" (DrawsDownload),
/// which the start-up also runs (the question or the automatic mode of "DownloadDrawsOnStart", the
/// switch "loadonly"). A download ends with the stake check of the window's parts.
class TOnlinePart : public TMainWindowPart {
 public:
  /// secrets may be null (a proxy password lives for the session only); client null: libcurl.
  TOnlinePart(TTemplateMain& window, std::unique_ptr<TSecretStore> secrets, std::unique_ptr<THttpClient> client);
  ~TOnlinePart() override;

  TOnlineServices& Services() { return FServices; }

  void CreateViews(TTemplateMain& window) override;
  QAction* Action(const QString& name) const override;
  void UpdateActions(bool idle) override;
  void AddStartupCommands(TStartupCommands& commands) override;

 private:
  using TLine = TActionLine<TOnlinePart>;
  static std::span<const TLine> ActionLines();

  void EditProxy(const TLine& line);
  void Download(const TLine& line);

  TTemplateMain& FWindow;
  std::unique_ptr<TSecretStore> FSecrets;
  TOnlineServices FServices;
  std::unique_ptr<TActionTable<TOnlinePart>> FActions;
};

/// Makes the secret store of the proxy password (the system keychain in the program).
using TSecretStoreMaker = std::function<std::unique_ptr<TSecretStore>()>;
/// Makes the HTTP client (tests); empty: libcurl.
using THttpClientMaker = std::function<std::unique_ptr<THttpClient>()>;

/// The maker of the part, for the program's composition of its window.
TMainWindowPartMaker OnlinePart(TSecretStoreMaker secrets, THttpClientMaker client = {});

}  // namespace numvex
