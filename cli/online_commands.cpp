// Commands of numvex-cli over the network: download.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <ostream>
#include <span>

#include "cli/commands.h"
#include "cli/stakes_run.h"
#include "cli/workspace_session.h"
#include "core/dates.h"
#include "online/online_services.h"

namespace numvex::cli {

namespace {

/// numvex-cli has no secret store: the proxy password of a manual proxy comes from this variable
/// for the run (or from a plain value the settings file still holds).
constexpr const char* ProxyPasswordVariable = "NUMVEX_PROXY_PASSWORD";

// "YYYY-MM-DD" as yyyymmdd; anything else is a wrong call.
int ParseUntil(const std::string& text) {
  const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
  try {
    if (shaped) {
      const TDateTime date = ParseDateText(text);
      if (date > 0) return DateToYmd(date);
    }
  } catch (const std::exception&) {
    // An impossible date is the same wrong call as a malformed one.
  }
  throw TUsageError("--until: expected a date YYYY-MM-DD, got \"" + text + "\"");
}

int DownloadCommand(TCliContext& context, const std::vector<std::string>& args) {
  int until = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--until") throw TUsageError("unknown option \"" + args[i] + "\"");
    until = ParseUntil(OptionValue(args, i));
  }
  TStakesRun run(context);
  TWorkspace& workspace = *run.Workspace;
  TOnlineServices online(workspace, nullptr);
  online.ProxySettings().Load();
  if (const char* password = std::getenv(ProxyPasswordVariable); password != nullptr)
    online.ProxySettings().Proxy().Password = password;
  TDownloadOptions options = online.DownloadOptions();
  options.LastYmd = until;
  // Where the window would ask to try again, the command stops with the error.
  options.AskToRetry = false;
  const TDownloadResult result =
      RunDrawsDownload(workspace, online.Fetcher(), options, [&run] { run.Stakes().Check(); });
  context.Out() << "downloaded: " << result.Added << "\narchive: " << workspace.Archive().Count() << '\n';
  context.Out().flush();
  // The error that stopped the run goes to standard error as the window's boxes do (exit code 1).
  if (!result.Failure.empty()) context.Host().ShowError(result.Failure);
  return ExitCode(context);
}

constexpr TCliCommand Commands[] = {
    {.Name = "download",
     .Usage = "download [--until YYYY-MM-DD]",
     .Summary = "download new draws from the results pages into the archive",
     .Handler = &DownloadCommand},
};

}  // namespace

std::span<const TCliCommand> OnlineCommands() { return Commands; }

}  // namespace numvex::cli
