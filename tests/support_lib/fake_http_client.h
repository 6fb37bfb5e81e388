// An HTTP client of the tests: pages from a table, every request recorded.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/http_client.h"

namespace numvex::testing {

/// Answers each address from Pages (a body), else from Failures (an error with a status; 0 for a
/// connection error), else with 404. OnRequest, when set, answers first (an empty optional falls
/// through to the tables).
class TFakeHttpClient : public THttpClient {
 public:
  std::map<std::string, std::string> Pages;
  std::map<std::string, int> Failures;
  std::function<std::optional<std::string>(const THttpRequest&)> OnRequest;
  std::vector<THttpRequest> Requests;

  std::string Fetch(const THttpRequest& request) override {
    Requests.push_back(request);
    if (OnRequest)
      if (auto answer = OnRequest(request)) return *answer;
    if (const auto page = Pages.find(request.Url); page != Pages.end()) return page->second;
    if (const auto failure = Failures.find(request.Url); failure != Failures.end())
      throw THttpError(failure->second == 0 ? "Connection refused" : "HTTP/1.1 " + std::to_string(failure->second),
                       failure->second);
    throw THttpError("HTTP/1.1 404 Not Found", 404);
  }

  /// The addresses requested, in order.
  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (const auto& request : Requests) urls.push_back(request.Url);
    return urls;
  }
};

}  // namespace numvex::testing
