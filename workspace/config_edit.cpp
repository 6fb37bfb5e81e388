// What the configuration dialog shows and reads back.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/config_edit.h"

#include "core/config_limits.h"
#include "core/draw_helpers.h"
#include "core/money.h"
#include "stats/framework/statistics_session.h"
#include "support/format.h"
#include "support/ini_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// Codes below 0x20 and DEL count as control keys, so editing keys such as Backspace (0x08) pass
// both key filters.
bool IsControl(char32_t key) { return key < 0x20 || key == 0x7F; }
bool IsDigit(char32_t key) { return key >= '0' && key <= '9'; }

/// The first rule for that many matches: the prize a checked stake gets.
const TProfitRule* RuleFor(const std::vector<TProfitRule>& profits, int matches) {
  // The first rule for the count wins, and later rules with the same Overlap are never shown; null
  // when the table has no rule for that count.
  for (const TProfitRule& rule : profits)
    if (rule.Overlap == matches) return &rule;
  return nullptr;
}

}  // namespace

std::vector<TProfitRowText> ProfitGridTexts(const std::vector<TProfitRule>& profits) {
  std::vector<TProfitRowText> rows;
  // One row per match count 0..DrawSize; a count with no rule shows a prize of 0.
  for (int matches = 0; matches < ProfitGridRows; ++matches) {
    const TProfitRule* rule = RuleFor(profits, matches);
    rows.push_back({std::to_string(matches), FloatText(rule ? MoneyToFloat(rule->Profit) : 0.0L, 2)});
  }
  return rows;
}

std::vector<TProfitRule> ReadProfitGrid(const std::vector<TProfitRowText>& rows,
                                        const std::vector<TProfitRule>& before) {
  std::vector<TProfitRule> profits;
  // The row index becomes the match count, so the rules for shown counts are rebuilt in row order
  // and duplicates of the old table drop out.
  for (std::size_t row = 0; row < rows.size(); ++row)
    profits.push_back({static_cast<std::uint8_t>(row), ReadShownMoney(rows[row].Value)});
  // Old rules for counts beyond the grid go after the rows in their old order; with 7 rows, a rule
  // for 8 matches survives unchanged.
  for (const TProfitRule& rule : before)
    if (static_cast<std::size_t>(rule.Overlap) >= rows.size()) profits.push_back(rule);
  return profits;
}

std::optional<long double> ReadShownNumber(std::string_view text) {
  std::string plain = Trim(text);
  // Thousands are parted by a space or a non-breaking space; neither belongs to the number.
  const std::string nbsp = "\u00A0";
  // The non-breaking space is two bytes in UTF-8, so it is erased as a substring. Each search
  // starts again from the front.
  for (std::size_t at = plain.find(nbsp); at != std::string::npos; at = plain.find(nbsp)) plain.erase(at, nbsp.size());
  // Plain spaces go last, after Trim, so "1 234,50" reaches ParseFloat as "1234,50".
  std::erase(plain, ' ');
  long double value = 0;
  if (!ParseFloat(plain, value)) return std::nullopt;
  return value;
}

// Unreadable text gives 0 rather than an error.
TMoney ReadShownMoney(std::string_view text) { return MoneyFromFloat(ReadShownNumber(text).value_or(0)); }

bool ProfitKeyAccepted(char32_t key) {
  // The separator goes through unsigned char so that a byte above 127 is not sign-extended before
  // it is compared.
  return IsControl(key) || IsDigit(key) ||
         key == static_cast<char32_t>(static_cast<unsigned char>(DisplayFormat().DecimalSeparator));
}

bool SegmentKeyAccepted(char32_t key) { return IsControl(key) || IsDigit(key); }

std::optional<std::string> SegmentCellProblem(std::string_view text) {
  std::int32_t segment = 0;
  // An empty cell raises no message. Any other text must parse and lie within
  // SegmentIdMin..SegmentIdMax.
  if (text.empty() ||
      (TryParseInt(text, segment) && segment >= TConfigLimits::SegmentIdMin && segment <= TConfigLimits::SegmentIdMax))
    return std::nullopt;
  return Format(TranslateText("numvex", "Некорректное значение: %s!\r\rУкажите любое число от 1 до 9"), {text});
}

std::uint8_t ReadSegmentCell(std::string_view text) {
  std::int32_t segment = 0;
  // Unlike the check above, the text is trimmed here; unreadable text reads as 1, and the value
  // passes through ClampSegmentId.
  return ClampSegmentId(TryParseInt(Trim(text), segment) ? segment : 1);
}

TGroupSet ApplyConfig(TWorkspace& workspace, TStatisticsSession& session, const TConfigData& data) {
  // Reads the channel size from the registry in whatever state ChangeConfig left it.
  const auto followChannels = [&] { workspace.SetChannelSize(session.Registry().Config.ChannelSize); };
  try {
    const TGroupSet changed = session.ChangeConfig(data);
    followChannels();
    return changed;
  } catch (...) {
    followChannels();
    throw;
  }
}

}  // namespace numvex
