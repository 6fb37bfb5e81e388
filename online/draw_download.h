// The draw download: one results page per calendar day from the newest draw's date to the last day.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/NumvexUtils.h"

namespace numvex {

class TPageFetcher;
class TWorkspace;

/// Settings file section and keys of the online services.
constexpr const char* OnlineSection = "ONLINE";
/// Address prefix of the results pages; a user may point it at another source.
constexpr const char* DefaultResultsPageUrl = "https://www.euro-jackpot.net";
/// Path of the results page of one date after the prefix; %s is the date "dd-mm-yyyy".
constexpr const char* ResultsPagePath = "/en/german-lottery/results-winning-numbers/%s";

/// The address of the results page of a date (yyyymmdd); a "/" ending the prefix is dropped.
std::string ResultsPageAddress(std::string_view prefix, int ymd);

/// The draw of a results page: the six main numbers in page order from the block of the main
/// numbers and the extra number from anywhere in the page, with the given number and date text.
/// None when the page has no block, fewer than six numbers or no extra number. A block whose end
/// marker is missing throws the pair error of the marker helpers. Numbers are stored as the page
/// gives them (no range check).
std::optional<TDrawRec> ReadResultsPage(std::string_view body, int number, std::string_view dateText);

/// How a download runs.
struct TDownloadOptions {
  std::string ResultsPageUrl = DefaultResultsPageUrl;
  /// The last date fetched (yyyymmdd); 0 for today.
  int LastYmd = 0;
  /// After a failure that no other proxy mends: ask whether to try again (the window), or stop at
  /// once (numvex-cli).
  bool AskToRetry = true;
};

/// How a download ended.
struct TDownloadResult {
  int Added = 0;
  /// The error that stopped the run (the user answered No, or no question was asked); empty when
  /// the run reached its last date.
  std::string Failure;
};

/// The day loop over one archive. Every draw obtained is saved at once, so it stays even when a
/// later date fails.
class TDrawDownload {
 public:
  TDrawDownload(TWorkspace& workspace, TPageFetcher& fetcher, TDownloadOptions options);

  /// From the day after the newest draw (1955-10-09 for an empty archive) to the last date: 404
  /// skips a day, any other failure tries the next proxy candidate, then asks (or stops). The
  /// candidates are forgotten at the end, however the run ends.
  TDownloadResult DownloadDraws();
  /// Fetches and reads the page of one date; appends its draw as the newest one. 0 or 1.
  int DownloadDrawOfDate(int ymd);

 private:
  /// After a failure other than 404: true when the same date is to be tried again.
  bool RetryAfter(const std::exception& error, TDownloadResult& result);

  TWorkspace& FWorkspace;
  TPageFetcher& FFetcher;
  TDownloadOptions FOptions;
};

/// The command "Загрузка" (DrawsDownload): busy state, wait window and status text around the day
/// loop, then checkStakes (the stake check against the grown archive; may be empty), also when
/// the loop failed. Errors of the loop are thrown after the check.
TDownloadResult RunDrawsDownload(TWorkspace& workspace, TPageFetcher& fetcher, const TDownloadOptions& options,
                                 const std::function<void()>& checkStakes);

}  // namespace numvex
