// The command of numvex-cli that writes a list of the program to a spreadsheet (.xlsx), with the
// export parameters the desktop program saved for that list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <span>

#include "cli/commands.h"
#include "cli/workspace_session.h"
#include "stats/framework/statistics_session.h"
#include "support/export_params.h"
#include "support/xlsx_export.h"
#include "workspace/comb_file.h"
#include "workspace/comb_generation.h"

namespace numvex::cli {

namespace {

// Empty List, In and Folder, and a zero Length, mean the word or option was not given; Code is
// filled only for the stats list.
struct TExportCall {
  std::string List;
  std::string Code;
  int Length = 0;
  std::string In;
  std::string Folder;
};

// The first bare word is the list, and a second bare word is accepted only after stats, as its
// method code. Options may come anywhere, and a repeated option keeps its last value. For example,
// "stats X --len 50" gives List stats, Code X, Length 50. --in and --len are read for any list but
// used only by combs and stats.
TExportCall ParseExportCall(const std::vector<std::string>& args) {
  TExportCall call;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--folder") {
      call.Folder = OptionValue(args, i);
    } else if (args[i] == "--in") {
      call.In = OptionValue(args, i);
    } else if (args[i] == "--len") {
      call.Length = ParseIntArgument(OptionValue(args, i), "--len", 1, 2147483647);
    } else if (call.List.empty() && !args[i].starts_with("--")) {
      call.List = args[i];
    } else if (call.List == "stats" && call.Code.empty() && !args[i].starts_with("--")) {
      call.Code = args[i];
    } else {
      throw TUsageError("export-xlsx: unexpected argument \"" + args[i] + "\"");
    }
  }
  if (call.List != "draws" && call.List != "combs" && call.List != "stats")
    throw TUsageError("export-xlsx: name the list: draws, combs or stats CODE");
  if (call.List == "stats" && call.Code.empty()) throw TUsageError("export-xlsx stats: a method code is missing");
  return call;
}

// The saved parameters of the list in the main window, as the dialog would start with them.
TExportParams SavedParams(TWorkspace& workspace, const TExportTable& table, const char* title) {
  // Starts from the defaults for the table, then overlays the values saved in the main layout
  // section for this table's export control. Items that fail to restore become warnings rather
  // than a stop.
  TExportParams params = DefaultExportParams(table, title, title);
  std::vector<std::string> itemErrors;
  RestoreExportParams(workspace.Settings(), ExportSection(MainLayoutSection, table.ExportControlName()),
                      TParamsStore::Settings, params, itemErrors);
  for (const std::string& error : itemErrors) workspace.Host().ShowWarning(error);
  return params;
}

int Export(TCliContext& context, TWorkspace& workspace, const TExportTable& table, const char* title,
           const std::string& folder) {
  // Without --folder, the folder comes from the settings, with the current directory passed along.
  const std::filesystem::path target = folder.empty()
                                           ? ExportFolder(workspace.Settings(), std::filesystem::current_path())
                                           : std::filesystem::path(folder);
  const TExportParams params = SavedParams(workspace, table, title);
  // A failed write is shown through the host as an error, so the exit code comes from ExitCode
  // rather than from an exception.
  try {
    const std::filesystem::path file = ExportTableToXlsx(context.Host(), table, params, target);
    context.Out() << "exported: " << table.ExportRowCount() << '\n' << "file: " << file.string() << '\n';
  } catch (const std::exception& error) {
    context.Host().ShowError(error.what());  // the error box of the desktop program, printed
  }
  return ExitCode(context);
}

int ExportXlsxCommand(TCliContext& context, const std::vector<std::string>& args) {
  const TExportCall call = ParseExportCall(args);
  auto workspace = OpenWorkspace(context);
  if (call.List == "draws") return Export(context, *workspace, workspace->DrawList(), "Архив тиражей", call.Folder);
  if (call.List == "combs") {
    // Without --in, the list is generated from the saved generation settings; ListChanged then
    // lets the model see the new list before it is exported.
    if (call.In.empty()) {
      GenerateCombs(workspace->Combs(), false, workspace->Generation().Mode, workspace->Generation().Params);
    } else {
      LoadCombFile(workspace->Combs(), call.In);
    }
    workspace->CombListModel().ListChanged();
    return Export(context, *workspace, workspace->CombListModel(), "Комбинации", call.Folder);
  }
  TStatisticsSession session(*workspace);
  session.Setup();
  // The code is checked against the registry only after Setup has filled it.
  if (session.Registry().IndexOfCode(call.Code) < 0) throw TUsageError("unknown method \"" + call.Code + "\"");
  // The window is --len when given, else the saved DrawsStatLen layout value, else 1000.
  session.Refresh(true, call.Code, call.Length > 0 ? call.Length : workspace->ReadLayoutInt("DrawsStatLen", 1000));
  return Export(context, *workspace, session.Lines(), "Статистика", call.Folder);
}

constexpr TCliCommand Commands[] = {
    {.Name = "export-xlsx",
     .Usage = "export-xlsx (draws | combs [--in FILE] | stats CODE [--len N]) [--folder DIR]",
     .Summary = "write a list to a new .xlsx file with its saved export parameters",
     .Handler = &ExportXlsxCommand},
};

}  // namespace

std::span<const TCliCommand> ExportCommands() { return Commands; }

}  // namespace numvex::cli
