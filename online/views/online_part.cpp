// The online side of the main window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/views/online_part.h"

#include "online/views/form_proxy.h"
#include "support/host.h"
#include "workspace/main_flow.h"
#include "workspace/views/template_main.h"
#include "workspace/workspace.h"

namespace numvex {

// The order of the lines matters: AddStartupCommands takes the download line by index 1.
std::span<const TOnlinePart::TLine> TOnlinePart::ActionLines() {
  using T = TOnlinePart;
  // A static array, so the returned span stays valid for the whole run.
  static constexpr TLine Lines[] = {
      {.Name = "EditProxy",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Параметры proxy-сервера"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Настройка доступа к сети Интернет через proxy-сервер"),
       .Run = &T::EditProxy},
      {.Name = "DrawsDownload",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Загрузка"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Загрузка архива тиражей с сайта лотереи"),
       .Run = &T::Download},
  };
  return Lines;
}

TOnlinePart::TOnlinePart(TTemplateMain& window, std::unique_ptr<TSecretStore> secrets,
                         std::unique_ptr<THttpClient> client)
    : FWindow(window), FSecrets(std::move(secrets)), FServices(window.Workspace(), FSecrets.get(), std::move(client)) {
  // A settings file whose proxy section cannot be read is reported; the program works without proxy.
  RunCommandGuarded(window.Host(), [this] { FServices.ProxySettings().Load(); });
}

TOnlinePart::~TOnlinePart() = default;

void TOnlinePart::CreateViews(TTemplateMain& window) {
  // Actions exist only after CreateViews. Until then Action returns null and UpdateActions does
  // nothing.
  FActions = std::make_unique<TActionTable<TOnlinePart>>(
      *this, &window, window.Host(), ActionLines(),
      [&window](const std::function<void()>& command) { window.RunCommand(command); });
}

QAction* TOnlinePart::Action(const QString& name) const { return FActions ? FActions->Action(name) : nullptr; }

void TOnlinePart::UpdateActions(bool idle) {
  if (FActions) FActions->Update(idle);
}

void TOnlinePart::AddStartupCommands(TStartupCommands& commands) {
  // The start-up download goes through the window's RunCommand, as a menu command does, with the
  // DrawsDownload line.
  commands.DownloadDraws = [this] { FWindow.RunCommand([this] { Download(ActionLines()[1]); }); };
}

// The result, false on cancel, is not needed here.
void TOnlinePart::EditProxy(const TLine&) { EditProxySettings(&FWindow, FServices.ProxySettings()); }

void TOnlinePart::Download(const TLine&) {
  // After the download, the window is told that draws were added.
  FServices.DrawsDownload([this] { FWindow.NotifyDrawsAdded(); });
}

TMainWindowPartMaker OnlinePart(TSecretStoreMaker secrets, THttpClientMaker client) {
  return [secrets = std::move(secrets), client = std::move(client)](TTemplateMain& window) {
    // An empty maker gives null, which the constructor accepts: no secret store, or the default
    // client.
    return std::make_unique<TOnlinePart>(window, secrets ? secrets() : nullptr, client ? client() : nullptr);
  };
}

}  // namespace numvex
