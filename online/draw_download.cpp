// The draw download: one results page per calendar day from the newest draw's date to the last day.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/draw_download.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/PrjConst.h"
#include "core/dates.h"
#include "core/draw_helpers.h"
#include "core/short_string.h"
#include "core/text_markers.h"
#include "online/page_fetcher.h"
#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

constexpr std::string_view BlockStart = "<div class=\"l-results-numbers";
constexpr std::string_view BlockEnd = "</div>";
constexpr std::string_view MainNumberStart = "<li class=\"l-lottery-number  \">";
constexpr std::string_view ExtraNumberStart = "<li class=\"l-lottery-number extra \">";
constexpr std::string_view NumberEnd = "</li>";

constexpr int NotFound = 404;
// An error text can hold a whole page (a marker pair that was not found names its text): the
// question shows its beginning.
constexpr std::size_t MaxShownErrorBytes = 600;

// A number of the page as a byte; 0 when it is not a number.
std::uint8_t PageNumber(const std::string& text) {
  std::int32_t value = 0;
  return TryParseInt(text, value) ? static_cast<std::uint8_t>(value) : 0;
}

std::string ShownError(std::string_view text) {
  if (text.size() <= MaxShownErrorBytes) return std::string(text);
  return std::string(text.substr(0, Utf8PrefixLength(text, MaxShownErrorBytes))) + "…";
}

int DayAfter(int ymd) { return YmdAddDays(ymd, 1); }

}  // namespace

std::string ResultsPageAddress(std::string_view prefix, int ymd) {
  while (!prefix.empty() && prefix.back() == '/') prefix.remove_suffix(1);
  const std::string date = Format("%.2d-%.2d-%d", {ymd % 100, ymd / 100 % 100, ymd / 10000});
  return std::string(prefix) + Format(ResultsPagePath, {date});
}

std::optional<TDrawRec> ReadResultsPage(std::string_view body, int number, std::string_view dateText) {
  std::string block = TextBetween(body, BlockStart, BlockEnd, TMarkerMode::Raise);
  if (block.empty()) return std::nullopt;
  TDrawRec draw;
  draw.Number = number;
  draw.DateText.Assign(dateText.substr(0, 10));
  for (std::uint8_t& n : draw.Nums) {
    // Each cut removes the number it read, so the six cuts read the numbers in page order.
    const std::string piece = CutBetween(block, MainNumberStart, NumberEnd, TMarkerMode::Raise);
    if (piece.empty()) return std::nullopt;
    n = PageNumber(piece);
  }
  const std::string extra = TextBetween(body, ExtraNumberStart, NumberEnd, TMarkerMode::Raise);
  if (extra.empty()) return std::nullopt;
  draw.Extra = PageNumber(extra);
  return draw;
}

TDrawDownload::TDrawDownload(TWorkspace& workspace, TPageFetcher& fetcher, TDownloadOptions options)
    : FWorkspace(workspace), FFetcher(fetcher), FOptions(std::move(options)) {}

int TDrawDownload::DownloadDrawOfDate(int ymd) {
  const std::string dateText = FormatDateText(YmdToDate(ymd));
  FWorkspace.Host().ShowStatus(Format(TranslateText("numvex", "Загрузка тиража %s..."), {dateText}));
  const std::string body = FFetcher.GetPage(ResultsPageAddress(FOptions.ResultsPageUrl, ymd));
  if (body.empty()) return 0;
  TDrawsArchive& archive = FWorkspace.Archive();
  const std::optional<TDrawRec> draw = ReadResultsPage(body, archive.NextDrawNumber(0), dateText);
  if (!draw) return 0;
  archive.Append(*draw);
  return 1;
}

bool TDrawDownload::RetryAfter(const std::exception& error, TDownloadResult& result) {
  FFetcher.SetAttemptNo(FFetcher.AttemptNo() + 1);
  if (FFetcher.NextProxy()) return true;
  const std::string shown = ShownError(error.what());
  if (FOptions.AskToRetry &&
      FWorkspace.Host().Message(
          TMessageKind::ErrorQuestion,
          Format(TranslateText("numvex", "Ошибка загрузки архива тиражей с сайта: \"%s\"\r\rПовторить попытку?"),
                 {shown}),
          true))
    return true;
  result.Failure = shown;
  return false;
}

TDownloadResult TDrawDownload::DownloadDraws() {
  TDownloadResult result;
  // A newest draw whose date does not read would start the loop at the zero day of the calendar.
  int date = std::max(FWorkspace.Archive().DrawDatePlus(0, 1), FirstDrawYmd);
  const int last = FOptions.LastYmd > 0 ? FOptions.LastYmd : DateToYmd(Now());
  FFetcher.SetAttemptNo(1);
  // The candidates of this run are forgotten however it ends.
  const std::unique_ptr<TPageFetcher, void (*)(TPageFetcher*)> candidates(
      &FFetcher, [](TPageFetcher* fetcher) { fetcher->FreeProxyList(); });
  // The first date is always fetched, even when it lies after the last one.
  for (;;) {
    int added = 0;
    try {
      added = DownloadDrawOfDate(date);
    } catch (const std::exception& error) {
      const auto* http = dynamic_cast<const THttpError*>(&error);
      if (http == nullptr || http->Status() != NotFound) {
        if (RetryAfter(error, result)) continue;  // the same date again
        break;
      }
      // No page for that date: the day passes silently.
    }
    if (added > 0) {
      result.Added += added;
      // The draw is saved before anything else can fail, so it is never lost.
      FWorkspace.Archive().Save();
      FWorkspace.RefreshViews(false);
    }
    FFetcher.SaveProxyIfChanged();
    date = DayAfter(date);
    if (date > last) break;
  }
  return result;
}

TDownloadResult RunDrawsDownload(TWorkspace& workspace, TPageFetcher& fetcher, const TDownloadOptions& options,
                                 const std::function<void()>& checkStakes) {
  THost& host = workspace.Host();
  TBusyScope busy(host);
  const std::string waitText = TranslateText("numvex", DownloadWaitText);
  TWaitScope wait(host, waitText);
  TStatusScope status(host, waitText);
  TDownloadResult result;
  std::exception_ptr failure;
  try {
    result = TDrawDownload(workspace, fetcher, options).DownloadDraws();
  } catch (...) {
    failure = std::current_exception();
  }
  // Draws saved before a failure may settle open stakes too.
  if (checkStakes) checkStakes();
  if (failure) std::rethrow_exception(failure);
  return result;
}

}  // namespace numvex
