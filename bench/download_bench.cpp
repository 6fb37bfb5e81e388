// Speed of the draw download without the network: reading results pages, and the day loop over a
// year of pages with the archive saved after every draw.
#include <benchmark/benchmark.h>

#include "core/record_io.h"
#include "online/draw_download.h"
#include "online/page_fetcher.h"
#include "online/proxy_settings.h"
#include "online/results_page.h"
#include "stats/stat_fixture.h"
#include "support/recording_host.h"
#include "support_lib/fake_http_client.h"
#include "support_lib/test_data.h"
#include "workspace/workspace.h"

namespace numvex {
namespace {

// The newest draws of the real history: about a year of draws.
constexpr std::size_t YearOfDraws = 104;

// A results page of about the size of the site's pages: 150 KB of markup before the block.
std::string SitePage(const TDrawRec& draw) {
  std::string filler;
  while (filler.size() < 150000) filler += "<div class=\"menu-item\"><a href=\"/en/lotto\">Lotto</a></div>\n";
  return "<html><body>" + filler + testing::ResultsPageOf(draw).substr(12);
}

void BM_ReadResultsPage(benchmark::State& state) {
  const TDrawsArray real = testing::LoadRealDraws();
  const std::string page = SitePage(real.back());
  for (auto _ : state) benchmark::DoNotOptimize(ReadResultsPage(page, 1, "2026-10-31"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ReadResultsPage)->Unit(benchmark::kMicrosecond);

void BM_DownloadYear(benchmark::State& state) {
  const TDrawsArray real = testing::LoadRealDraws();
  const TDrawsArray kept(real.begin(), real.end() - YearOfDraws);
  testing::TFakeHttpClient client;
  for (std::size_t i = kept.size(); i < real.size(); ++i)
    client.Pages[ResultsPageAddress("https://site", testing::DrawYmd(real[i]))] = SitePage(real[i]);
  testing::TTempDir dir;
  TDownloadOptions options;
  options.ResultsPageUrl = "https://site";
  options.LastYmd = testing::DrawYmd(real.back());
  for (auto _ : state) {
    state.PauseTiming();
    testing::WriteFileBytes(dir / "Numvex_6aus49.ldr", EncodeRecords(kept));
    TRecordingHost host;
    TWorkspace workspace(host, TDataFolder(dir.Path()));
    workspace.Archive().Load();
    TProxySettings proxy(host, workspace.Settings(), nullptr);
    TPageFetcher fetcher(host, client, proxy, DefaultProxyListUrl);
    state.ResumeTiming();
    const TDownloadResult result = RunDrawsDownload(workspace, fetcher, options, {});
    if (result.Added != static_cast<int>(YearOfDraws)) state.SkipWithError("not every draw was added");
  }
  state.counters["draws"] = static_cast<double>(YearOfDraws);
}
BENCHMARK(BM_DownloadYear)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace numvex
