// The spreadsheet export job.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/xlsx_export.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"
#include "support/xlsx_writer.h"

namespace numvex {

// Each "\r" in the text becomes a line break through MessageText.
const char* const ExportFailedMessage = "Ошибка экспорта данных в Microsoft Excel!\r%s";

namespace {

// The rows fill ProgressPercentSteps steps, one per percent of the rows sent. FixedProgressSteps
// and twice the column count cover the setup and closing steps that RunExport adds around them.
constexpr int ProgressPercentSteps = 100;
constexpr int FixedProgressSteps = 5;
constexpr const char* DefaultFileBase = "Экспорт";

/// The temporary file the workbook is written to before it gets its name; removed on the way out.
class TTemporaryFile {
 public:
  // mkstemp replaces the six X in place and creates the file exclusively, so the name is new. The
  // leading dot keeps the half-written workbook hidden in the export folder. On failure the
  // message carries the reason from errno.
  explicit TTemporaryFile(const std::filesystem::path& folder) {
    std::string pattern = (folder / ".numvex-export-XXXXXX").string();
    const int handle = mkstemp(pattern.data());
    if (handle < 0)
      throw std::runtime_error(Format(TranslateText("numvex", "Не удалось создать файл в папке \"%s\": %s"),
                                      {folder.string(), std::strerror(errno)}));
    // The finished file is the user's document: readable by others as a file they save themselves.
    fchmod(handle, 0644);
    // Only the name is kept; TXlsxWriter opens the file again by its path.
    close(handle);
    FPath = pattern;
  }
  // Removal runs on every exit. After link, the published file is a second name for the same data
  // and survives. After rename, nothing is left under this name and the error is ignored.
  ~TTemporaryFile() {
    std::error_code ignored;
    std::filesystem::remove(FPath, ignored);
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

// Only checked columns become sheet columns, in the order of params.Columns. WriteRows picks its
// source columns by the same rule, so cells and columns line up.
TXlsxLayout LayoutOf(const TExportParams& params) {
  TXlsxLayout layout;
  layout.Title = params.Title;
  layout.Notes = params.Notes;
  // The created line is filled only on request and stays empty otherwise; the writer skips an
  // empty line.
  if (params.ShowCreateTime) layout.CreatedLine = CreatedLineNow();
  layout.SheetName = params.SheetName;
  layout.Orientation = params.Orientation;
  layout.BaseFontSize = params.BaseFontSize;
  for (const TExportColumn& column : params.Columns) {
    if (column.Checked) layout.Columns.push_back({column.Caption, column.Align, ReadWidthText(column.WidthText)});
  }
  return layout;
}

std::int64_t RowsToSend(const TExportTable& table, bool selectedOnly) {
  return selectedOnly ? table.ExportSelectedCount() : table.ExportRowCount();
}

// Calls send for every row to export, in list order; stops early when send returns false.
void ForEachExportRow(const TExportTable& table, bool selectedOnly, const std::function<bool(std::int64_t)>& send) {
  // ExportNextSelected(-1) gives the first selected row, and a negative result ends the walk.
  if (selectedOnly) {
    for (std::int64_t row = table.ExportNextSelected(-1); row >= 0; row = table.ExportNextSelected(row))
      if (!send(row)) return;
    return;
  }
  const std::int64_t count = table.ExportRowCount();
  for (std::int64_t row = 0; row < count; ++row)
    if (!send(row)) return;
}

// Moves the finished file to a free name; link() fails rather than replace a file that appeared meanwhile.
std::filesystem::path PublishFile(const std::filesystem::path& temporary, const std::filesystem::path& folder,
                                  std::string_view baseName) {
  // UniqueExportFile only checks the name. If a file takes that name before link runs, link fails
  // with EEXIST and the loop asks for the next free name.
  for (;;) {
    const std::filesystem::path target = UniqueExportFile(folder, baseName);
    if (link(temporary.c_str(), target.c_str()) == 0) return target;
    // Folders without hard links (some shared or foreign file systems) take a rename to a free name.
    if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
      // rename throws std::filesystem::filesystem_error on failure, and ExportTableToXlsx wraps it
      // like any other error.
      std::filesystem::rename(temporary, target);
      return target;
    }
    if (errno != EEXIST)
      throw std::runtime_error(Format(TranslateText("numvex", "Не удалось создать файл \"%s\": %s"),
                                      {target.string(), std::strerror(errno)}));
  }
}

// The export proper; false when cancelled.
bool WriteRows(THost& host, TXlsxWriter& writer, const TExportTable& table, const TExportParams& params,
               std::int64_t rows) {
  host.ProgressSetText(TranslateText("numvex", "Подготовка данных для экспорта..."));
  // These are the source indexes of the checked columns, in the same order as the columns of
  // LayoutOf.
  std::vector<int> sources;
  for (const TExportColumn& column : params.Columns)
    if (column.Checked) sources.push_back(column.SourceIndex);
  // One buffer of cells is reused for every row.
  std::vector<std::string> cells(sources.size());
  std::int64_t sent = 0;
  int percent = 0;
  bool cancelled = false;
  ForEachExportRow(table, params.SelectedOnly, [&](std::int64_t row) {
    for (std::size_t c = 0; c < sources.size(); ++c) cells[c] = table.ExportCellText(row, sources[c]);
    writer.AddRow(cells);
    // percent counts the whole percents already stepped, and each row steps up to sent*100/rows.
    // With rows = 3, the three rows step 33, 33 and 34 times, 100 in all. With 400 rows, a step
    // comes every fourth row.
    for (const int reached = static_cast<int>(++sent * ProgressPercentSteps / rows); percent < reached; ++percent)
      host.ProgressStep();
    // Cancellation is polled after each row; returning false ends ForEachExportRow.
    cancelled = host.ProgressCancelled();
    return !cancelled;
  });
  return !cancelled;
}

std::filesystem::path RunExport(THost& host, const TExportTable& table, const TExportParams& params,
                                const std::filesystem::path& folder) {
  const TXlsxLayout layout = LayoutOf(params);
  // Both refusals come before the progress window opens and before any file exists.
  if (layout.Columns.empty())
    throw std::runtime_error(TranslateText("numvex", "Не выбран ни один столбец для экспорта."));
  const std::int64_t rows = RowsToSend(table, params.SelectedOnly);
  if (const std::string refusal = SheetSizeRefusal(rows, layout.HeadingRow()); !refusal.empty())
    throw std::runtime_error(refusal);
  const int columnRows = static_cast<int>(params.Columns.size());
  TProgressScope progress(host, TranslateText("numvex", "Вызов Microsoft Excel..."),
                          2 * columnRows + ProgressPercentSteps + FixedProgressSteps, true);
  // The temporary file sits in the target folder so that link and rename stay on one file system.
  // create_directories throws if it cannot make the folder.
  std::filesystem::create_directories(folder);
  TTemporaryFile temporary(folder);
  host.ProgressSetText(TranslateText("numvex", "Создание рабочей книги..."));
  // The writer is declared after the temporary file, so it is destroyed first. On any exit the
  // workbook is closed before its file is removed.
  TXlsxWriter writer(temporary.Path(), layout);
  // The setup is counted as 2 * columnRows + 3 steps of the total.
  for (int step = 0; step < 2 * columnRows + 3; ++step) host.ProgressStep();
  // A cancel returns an empty path; the destructors close the workbook and remove the temporary
  // file.
  if (!WriteRows(host, writer, table, params, rows)) return {};
  host.ProgressSetText(TranslateText("numvex", "Передача данных в Microsoft Excel..."));
  writer.Close();
  host.ProgressStep();
  // The file name comes from the sheet name, or from the title when there is none, cleaned by
  // SheetNameClean. DefaultFileBase is used when nothing remains after cleaning.
  const std::string base = SheetNameClean(params.SheetName.empty() ? params.Title : params.SheetName);
  return PublishFile(temporary.Path(), folder, base.empty() ? DefaultFileBase : base);
}

}  // namespace

// Rows 0 through headingRow hold the title lines and the heading, which is headingRow + 1 rows.
// With headingRow 3, the limit is SheetRowLimit - 4.
std::int64_t SheetDataRowLimit(int headingRow) { return SheetRowLimit - headingRow - 1; }

std::string SheetSizeRefusal(std::int64_t rows, int headingRow) {
  const std::int64_t limit = SheetDataRowLimit(headingRow);
  // A list exactly at the limit fits.
  if (rows <= limit) return {};
  return Format(
      TranslateText(
          "numvex",
          "Список из %s строк не помещается на лист Microsoft Excel: лист вмещает не более %s строк данных.\r"
          "Сохраните такой список в файле комбинаций (\"Комбинации\" - \"Сохранить\") или уменьшите его фильтрами."),
      {Format("%.0n", {static_cast<long double>(rows)}), Format("%.0n", {static_cast<long double>(limit)})});
}

std::filesystem::path UniqueExportFile(const std::filesystem::path& folder, std::string_view baseName) {
  std::error_code ec;
  for (int copy = 1;; ++copy) {
    // Copy 1 has no suffix, so the names run "<base>.xlsx", "<base> (2).xlsx" and onward. The loop
    // ends only when a name is free.
    const std::string name = std::string(baseName) + (copy == 1 ? std::string() : Format(" (%d)", {copy})) + ".xlsx";
    const std::filesystem::path candidate = folder / name;
    // symlink_status counts a symbolic link as taken, even one that points nowhere.
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
  }
}

std::string CreatedLineNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own tm rather than a shared one.
  localtime_r(&now, &local);
  char text[32];
  // "dd.mm.yyyy hh:mm:ss" is 19 characters, well inside the 32-byte buffer.
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
  return Format(TranslateText("numvex", "Отчет построен: %s."), {text});
}

std::filesystem::path ExportTableToXlsx(THost& host, const TExportTable& table, const TExportParams& params,
                                        const std::filesystem::path& folder) {
  // The host stays busy for the whole export, including a failure. Every std::exception is
  // rewrapped with ExportFailedMessage, so callers see one form of message. A cancel is not an
  // exception and returns the empty path.
  TBusyScope busy(host);
  try {
    return RunExport(host, table, params, folder);
  } catch (const std::exception& error) {
    throw std::runtime_error(Format(ExportFailedMessage, {error.what()}));
  }
}

}  // namespace numvex
