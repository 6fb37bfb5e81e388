// Results pages in the layout the draw download reads, for the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "core/dates.h"
#include "online/draw_download.h"

namespace numvex::testing {

/// A page whose block lists the main numbers and whose extra number stands after it.
inline std::string ResultsPage(const std::vector<int>& numbers, std::optional<int> extra) {
  std::string page =
      "<!DOCTYPE html><html><head><title>Lotto 6aus49</title></head><body>\n"
      "<div class=\"l-results-numbers l-box\"><ul>\n";
  for (int n : numbers) page += "<li class=\"l-lottery-number  \">" + std::to_string(n) + "</li>\n";
  page += "</ul></div>\n";
  if (extra) page += "<ul><li class=\"l-lottery-number extra \">" + std::to_string(*extra) + "</li></ul>\n";
  return page + "<div class=\"footer\">Superzahl</div></body></html>\n";
}

/// The page of a draw as the results site shows it.
inline std::string ResultsPageOf(const TDrawRec& draw) {
  return ResultsPage({draw.Nums[0], draw.Nums[1], draw.Nums[2], draw.Nums[3], draw.Nums[4], draw.Nums[5]}, draw.Extra);
}

/// yyyymmdd of a draw's date text.
inline int DrawYmd(const TDrawRec& draw) { return DateToYmd(ParseDateText(draw.DateText.Str())); }

/// The path of a date's page below the address prefix ("en/german-lottery/...", no leading "/").
inline std::string ResultsPath(int ymd) { return ResultsPageAddress("", ymd).substr(1); }

}  // namespace numvex::testing
