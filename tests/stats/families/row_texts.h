// Rows of an evaluation as texts, windows and selections in one line, for the family tests.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "stats/stat_fixture.h"

namespace numvex::testing {

/// The evaluation of code over draws first..last, without comparison.
inline TStatEvaluation EvaluateWindow(const TStatFixture& f, const std::string& code, int first, int last,
                                      bool sorted = false) {
  return EvaluateMethod(f.List, f.Method(code), TAnalysisWindow{first, last}, {sorted, false}, nullptr);
}

/// Every row as "value text #count", in the order of the evaluation.
inline std::vector<std::string> RowTexts(const TStatFixture& f, const std::string& code, const TStatDrawArray& rows) {
  auto stat = f.Create(code);
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(stat->ValueText(row) + " #" + std::to_string(row.Count));
  return texts;
}

/// Selected rows with these keys.
inline TStatDrawArray SelectedKeys(std::initializer_list<TStatKey> keys) {
  TStatDrawArray rows;
  for (const auto& key : keys) {
    TStatDrawRec row;
    row.Key = key;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace numvex::testing
