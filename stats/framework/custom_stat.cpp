// Class operations, the base statistic method and the intermediate bases.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/custom_stat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <unordered_map>

#include "core/draw_helpers.h"
#include "stats/framework/NumvexFilters.h"
#include "stats/framework/full_set_counts.h"
#include "support/format.h"
#include "support/translation.h"

namespace numvex {

namespace {

// This holds the untranslated caption and the short file name of one statistic group.
struct TGroupNames {
  const char* Caption;
  const char* ShortName;
};

// The table is indexed by group number, so its order must match the group numbers; GroupCaption
// translates the caption when it is looked up.
constexpr std::array<TGroupNames, StatGroupCount> GroupNames = {{
    {TranslatableText("numvex::TStatClass", "Числа тиража"), "num"},
    {TranslatableText("numvex::TStatClass", "Сумма чисел тиража"), "sum"},
    {TranslatableText("numvex::TStatClass", "Разности между числами тиража"), "dif"},
    {TranslatableText("numvex::TStatClass", "Каналы (группы чисел)"), "grp"},
    {TranslatableText("numvex::TStatClass", "Матрица тиража"), "mtx"},
    {TranslatableText("numvex::TStatClass", "Сегменты матрицы тиража"), "sgm"},
    {TranslatableText("numvex::TStatClass", "Последовательности чисел в одном тираже"), "seq"},
    {TranslatableText("numvex::TStatClass", "Повторяющиеся числа в нескольких тиражах"), "rep"},
    {TranslatableText("numvex::TStatClass", "Серии (цепочки) значений"), "ser"},
    {TranslatableText("numvex::TStatClass", "Периоды повторения значений"), "per"},
    {TranslatableText("numvex::TStatClass", "Переходы (изменения) значений между тиражами"), "mov"},
    {TranslatableText("numvex::TStatClass", "Характеристическое число Халвара"), "hlv"},
    {TranslatableText("numvex::TStatClass", "Методы шинковки"), "shr"},
}};

// A shared static empty archive keeps Draws a valid reference when the list has none.
const TDrawsArray& EmptyArchive() {
  static const TDrawsArray empty;
  return empty;
}

}  // namespace

int ParseDecimal(std::string_view text) {
  // A leading '+' is dropped because std::from_chars rejects it for integers.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, trailing characters, non-digits or out-of-range values all give 0; for example,
  // "+7" gives 7 and "12a" gives 0.
  return (text.empty() || error != std::errc() || end != text.data() + text.size()) ? 0 : value;
}

std::string FlagLetters(TStatFlags flags) {
  // Bit k maps to Letters[k], so flags 0b00011 give "SN"; bits above 4 are ignored.
  static constexpr const char* Letters[] = {"S", "N", "D", "P", "G"};
  std::string letters;
  for (std::size_t bit = 0; bit < std::size(Letters); ++bit)
    if (((flags >> bit) & 1u) != 0) letters += Letters[bit];
  return letters;
}

std::string GroupCaption(int group) {
  if (group < 0 || group >= StatGroupCount) return "#ERROR#";
  return TranslateText("numvex::TStatClass", GroupNames[static_cast<std::size_t>(group)].Caption);
}

std::string_view GroupShortName(int group) {
  return (group >= 0 && group < StatGroupCount) ? GroupNames[static_cast<std::size_t>(group)].ShortName : "";
}

std::string GroupDisplayCaption(int group) {
  // Arguments are positional, so the short name is printed first: "{ short } caption".
  return Format("{ %1:s } %0:s", {GroupCaption(group), GroupShortName(group)});
}

TParamRange TStatClass::ParamRange(const TConfigData& config) const {
  if (!HasParam) return {0, 0};
  // ParamsOf, when set, derives the range from the configuration; otherwise the fixed Params
  // apply.
  return ParamsOf != nullptr ? ParamsOf(config) : Params;
}

std::unique_ptr<TCustomStat> TStatClass::Make(const TStatList& list, int param) const {
  return Create.Create(*this, list, param);
}

std::string TStatClass::CodeOf(int param) const { return Format(CodeFormat, {param}); }

// The captions are shown in the interface language; the code stays the method's identity in files.
std::string TStatClass::CaptionOf(int param) const {
  // The format is translated before the parameter is put in.
  return Format(TranslateText("numvex::TStatClass", CaptionFormat), {param});
}

std::string TStatClass::HelpCodeOf(int param) const {
  // Without a help code, the method's own code format is used.
  return Format(HelpCode != nullptr ? HelpCode : CodeFormat, {param});
}

TCustomStat::TCustomStat(const TStatClass& statClass, const TStatList& list, int param)
    : Param(param), Draws(list.Draws != nullptr ? *list.Draws : EmptyArchive()), FClass(statClass), FList(list) {}

TCustomStat::~TCustomStat() = default;

std::string TCustomStat::Caption() const { return FClass.CaptionOf(Param); }

int TCustomStat::ParseValue(std::string_view text) const { return ParseDecimal(text); }

int TCustomStat::ParseNumericValue(std::string_view text) const { return FClass.IsNumeric ? ParseValue(text) : 0; }

void TCustomStat::InitRows(int last, TStatRowSet& rows) {
  (void)last;
  (void)rows;
  Row = {};
}

TDrawRec TCustomStat::ReadDraw(int index, bool sorted) const {
  // An index outside the archive yields a default draw record.
  if (index < 0 || static_cast<std::size_t>(index) >= Draws.size()) return {};
  // The draw is copied, so sorting never reorders the archive.
  TDrawRec draw = Draws[static_cast<std::size_t>(index)];
  if (sorted) SortDrawNums(draw);
  return draw;
}

void TCustomStat::LoadDraws(int index, int refIndex, bool sorted) {
  CurrentDraw = ReadDraw(index, sorted);
  // The reference draw is reloaded only for classes with flag D; otherwise it keeps its earlier
  // value.
  if ((FClass.Flags & FlagD) != 0) ReferenceDraw = ReadDraw(refIndex, sorted);
}

void TCustomStat::AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) {
  (void)comb;
  (void)rows;
  Row = {};
  // The base adds no row; it only resets Row with a count of 1.
  Row.Count = 1;
}

void TCustomStat::CountCombinations(std::span<const TCombRec> combs, TFullSetCounts& counts) {
  for (const TCombRec& comb : combs) {
    AddCombinationRows(comb, counts.Rows());
    // After each combination, the counts get a chance to flush their full row set.
    counts.FlushWhenFull();
  }
}

void TCustomStat::BeginDrawRow(int index, int last, bool sorted) {
  // Draw `last` serves as the reference draw.
  LoadDraws(index, last, sorted);
  Row = {};
  Row.LastDraw = CurrentDraw.Number;
  Row.PrevDraw = CurrentDraw.Number;
  // Depth counts the draws from index to last inclusive; for example, index 3 and last 5 give 3.
  Row.Depth = last - index + 1;
  Row.Count = 1;
}

void TCustomStat::AddDrawRows(int index, TDrawWalk& walk) { BeginDrawRow(index, walk.Last, walk.Sorted); }

void TCustomStat::MergeValue32(TStatRowSet& rows, bool trackGaps, std::uint32_t value) {
  // The low 16 bits go into key word 0 and the high bits into word 1; for example, 0x00020001
  // becomes (1, 2).
  MergeKey(rows, trackGaps, static_cast<std::uint16_t>(value & 0xFFFF), static_cast<std::uint16_t>(value >> 16));
}

void PrefillRange(TStatRowSet& rows, int lo, int hi) {
  TStatDrawRec zero;
  for (int value = lo; value <= hi; ++value) {
    // Only the first key word carries the value, and nothing is merged when lo exceeds hi.
    zero.Key = {static_cast<std::uint16_t>(value), 0, 0, 0};
    rows.Merge(zero, false);
  }
}

int TCustomStat::NextOccurrence(const TStatDrawRec& row, int fromIndex, int last, bool sorted) {
  // A start outside the archive finds nothing.
  if (fromIndex < 0 || static_cast<std::size_t>(fromIndex) >= Draws.size()) return -1;
  TRunState runState;
  TStatRowSet rows;
  TLastValueArray lastValues;
  TDrawWalk walk{last, sorted, rows, runState, lastValues};
  // The rows and last values are rebuilt for each draw, while runState carries over from draw to
  // draw within this walk.
  for (int index = fromIndex; static_cast<std::size_t>(index) < Draws.size(); ++index) {
    rows.Clear();
    lastValues.clear();
    AddDrawRows(index, walk);
    const std::int32_t found = rows.Find(row.Key);
    // The result is the draw number recorded in the row, not an archive index.
    if (found >= 0) return rows[static_cast<std::size_t>(found)].LastDraw;
  }
  return -1;
}

std::vector<int> TCustomStat::NextOccurrences(const TStatDrawArray& rows, const std::vector<int>& fromIndexes, int last,
                                              bool sorted) {
  std::vector<int> facts(rows.size(), -1);
  const int drawCount = static_cast<int>(Draws.size());
  // Rows waiting for their next occurrence, by key; a row waits from its own start index on.
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> waiting;
  int start = drawCount;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows whose start lies outside the archive never wait and keep −1. fromIndexes must have one
    // entry per row.
    if (fromIndexes[i] < 0 || fromIndexes[i] >= drawCount) continue;
    // Rows with equal keys share one waiting list.
    waiting[PackKey(rows[i].Key)].push_back(i);
    // The walk begins at the earliest start index of any waiting row.
    start = std::min(start, fromIndexes[i]);
  }
  TRunState runState;
  TStatRowSet drawRows;
  TLastValueArray lastValues;
  TDrawWalk walk{last, sorted, drawRows, runState, lastValues};
  std::size_t open = 0;
  for (const auto& entry : waiting) open += entry.second.size();
  // The walk stops as soon as every waiting row has its answer.
  for (int index = start; index < drawCount && open > 0; ++index) {
    drawRows.Clear();
    lastValues.clear();
    AddDrawRows(index, walk);
    for (const auto& drawRow : drawRows.Rows()) {
      const auto found = waiting.find(PackKey(drawRow.Key));
      if (found == waiting.end()) continue;
      auto& list = found->second;
      std::erase_if(list, [&](std::size_t i) {
        // A row whose own start lies after this draw keeps waiting; the others take this draw's
        // number and leave the list.
        if (fromIndexes[i] > index) return false;
        facts[i] = drawRow.LastDraw;
        --open;
        return true;
      });
    }
  }
  return facts;
}

void TCustomStat::PreparePass(const TPassContext& pass) { (void)pass; }

void TCustomStat::FinishPass() {}

std::int64_t TCustomStat::FilterBlock(const TCombRec* combs, std::int64_t count, const TPassContext& pass,
                                      TCombRec* out) {
  std::int64_t kept = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    // Each combination is copied to out[kept] before the decision, so a rejected one is
    // overwritten by the next. out then holds the kept ones in order, and out may equal combs
    // because kept never exceeds i.
    out[kept] = combs[i];
    // A combination is kept when Matches differs from Exclude: include passes keep matches, and
    // exclude passes keep the rest.
    kept += Matches(combs[i], pass) != pass.Exclude ? 1 : 0;
  }
  return kept;
}

std::uint64_t TCustomStat::KeepWord(const TCombRec* combs, std::uint64_t bits, const TPassContext& pass) {
  std::uint64_t kept = bits;
  // Set bits are visited lowest first; rest &= rest − 1 clears the bit just handled.
  for (std::uint64_t rest = bits; rest != 0; rest &= rest - 1) {
    const int bit = std::countr_zero(rest);
    // Only the bits of rejected combinations are cleared, and bits unset on entry are never
    // tested.
    if (Matches(combs[bit], pass) == pass.Exclude) kept &= ~(std::uint64_t{1} << bit);
  }
  return kept;
}

std::optional<std::uint64_t> TCustomStat::HeldNumbers(const TPassContext&) { return std::nullopt; }

std::string TCustomGraphStat::ValueText(const TStatDrawRec& row) const { return std::to_string(row.Key[0]); }

int TCustomGraphStat::DrawValue(int index, int last, bool sorted) {
  // The draw is valued exactly as the combination of its numbers.
  return CombinationValue(DrawToComb(ReadDraw(index, sorted)), index, last, sorted);
}

std::string TCustomValuesStat::ValueText(const TStatDrawRec& row) const { return std::to_string(row.Key[0]); }

std::string TCustomNumbersStat::ValueText(const TStatDrawRec& row) const { return std::to_string(row.Key[0]); }

std::string TCustomRatioStat::ValueText(const TStatDrawRec& row) const {
  const int k = row.Key[0];
  // The count k is shown against the rest of the draw, as k and DrawSize − k.
  return std::to_string(k) + ":" + std::to_string(DrawSize - k);
}

int TCustomRatioStat::ParseValue(std::string_view text) const { return ParseDecimal(text.substr(0, text.find(':'))); }

std::string TCustomMaskStat::ValueText(const TStatDrawRec& row) const {
  const std::uint32_t mask = KeyLow32(row.Key);
  std::string letters;
  // One letter is written per position, the highest bit first.
  for (int bit = DrawSize - 1; bit >= 0; --bit) letters += ((mask >> bit) & 1u) != 0 ? SetLetter() : ClearLetter();
  return Format("%s (%.3d)", {letters, static_cast<long long>(mask)});
}

int TCustomMaskStat::ParseValue(std::string_view text) const {
  const std::string set = SetLetter();
  const std::string clear = ClearLetter();
  int mask = 0;
  // Bits are read from the highest down, one letter each; text that runs out leaves the remaining
  // low bits 0.
  for (int bit = DrawSize - 1; bit >= 0; --bit) {
    // Letters may be several bytes long in UTF-8; each position holds one letter.
    if (text.starts_with(set)) {
      mask |= 1 << bit;
      text.remove_prefix(set.size());
    } else if (text.starts_with(clear)) {
      text.remove_prefix(clear.size());
    } else {
      // Any other character counts as a 0 bit.
      std::size_t length = 1;
      while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
      text.remove_prefix(std::min(length, text.size()));
    }
  }
  return mask;
}

void TCustomMaskStat::InitRows(int last, TStatRowSet& rows) {
  TCustomStat::InitRows(last, rows);
  // Every mask from 0 to 2^DrawSize − 1 is prefilled.
  PrefillRange(rows, 0, (1 << DrawSize) - 1);
}

}  // namespace numvex
