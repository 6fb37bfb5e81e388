// The statistic registry: methods, display names, favourites and settings.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/NumvexFilters.h"

#include <algorithm>
#include <cmath>

#include "core/draw_helpers.h"
#include "stats/framework/stat_registry.h"
#include "support/format.h"
#include "support/ini_file.h"
#include "support/text_encoding.h"

namespace numvex {

namespace {

constexpr int ShreddingGroup = 12;
constexpr int HelpLanguageId = 1049;

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    words.push_back(Trim(text.substr(start, comma - start)));
    start = comma + 1;
  }
  return words;
}

}  // namespace

const std::array<const char*, 3> DefaultFormulas = {"(n1+n2+n3)/(n4+n5+n6)", "(n4+n5+n6)/(n1+n2+n3)",
                                                    "(n1+n3+n5)/(n2+n4+n6)"};

TStatMethod::TStatMethod(const TStatClass& statClass, int param, std::string formula)
    : StatClass(statClass), Param(param), Formula(std::move(formula)) {}

std::string TStatMethod::Caption() const { return CustomCaption.empty() ? DefaultCaption() : CustomCaption; }

std::string TStatMethod::FullCaption() const {
  if (StatClass.Group != ShreddingGroup) return Caption();
  // A user caption is a format too; one that does not read as a format is shown as typed.
  try {
    return Format(Caption(), {Formula});
  } catch (const TFormatError&) {
    return Caption();
  }
}

std::string TStatMethod::HelpTopic(const std::filesystem::path& helpFile) const {
  std::error_code error;
  if (helpFile.empty() || !std::filesystem::exists(helpFile, error)) return "";
  return "ms-its:" + helpFile.string() +
         Format("::/Filters_%.4d_%s.htm", {HelpLanguageId, StatClass.HelpCodeOf(Param)});
}

std::unique_ptr<TCustomStat> TStatMethod::CreateStat(const TStatList& list) const {
  return StatClass.Create(StatClass, list, Param);
}

TStatList::TStatList() {
  for (std::size_t i = 0; i < Formulas.size(); ++i) Formulas[i] = DefaultFormulas[i];
}

TStatList::~TStatList() { ClearProfits(); }

std::string TStatList::DisplayName(int i, bool withFlags) const {
  const TStatMethod& method = Item(i);
  std::string name = method.FullCaption();
  if (ShowGroupName) name = Format("{ %1:s } %0:s", {name, GroupShortName(method.StatClass.Group)});
  if (withFlags && ShowMethodFlags) {
    std::string letters;
    const TStatFlags flags = method.StatClass.AllFlags();
    for (std::size_t bit = 0; bit < FlagLetters.size(); ++bit)
      if ((flags >> bit) & 1u) letters += FlagLetters[bit];
    if (!letters.empty()) name = Format("%0:s [ %1:s ]", {name, letters});
  }
  return name;
}

int TStatList::IndexOfCode(std::string_view code) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Item(i).Code(), code)) return i;
  return -1;
}

void TStatList::BuildRegistry() {
  const auto table = RegistrationTable();
  BuildRegistry(table);
}

void TStatList::BuildRegistry(std::span<const TStatClass* const> table) {
  Ordered = false;
  ShowGroupName = true;
  ShowMethodFlags = true;
  AllFavorites = true;
  Methods.clear();
  for (const TStatClass* statClass : table) {
    if (!statClass->Available) continue;
    const TParamRange range = statClass->ParamRange(Config);
    for (int param = range.Lo; param <= range.Hi; ++param) {
      std::string formula;
      if (statClass->Group == ShreddingGroup && param >= 1 && param <= 3)
        formula = Formulas[static_cast<std::size_t>(param - 1)];
      Methods.push_back(std::make_unique<TStatMethod>(*statClass, param, std::move(formula)));
    }
  }
}

void TStatList::SetWeights(const TOptionalWeights& weights) {
  if (weights.Use) {
    Config.Weights = weights.Weights;
  } else {
    RestoreWeights();
  }
}

TMoney TStatList::StakeProfit(int n, int m) const {
  const std::int64_t combinations = n <= DrawSize ? 1 : Binomial(n, DrawSize);
  const long double cost = static_cast<long double>(combinations) * static_cast<long double>(Config.Cost);
  TMoney result = -MoneyFromUnits(cost);
  if (m < 0) return result;
  for (const TProfitRule& rule : Config.Profits) {
    if (rule.Overlap == m) return result + rule.Profit;
  }
  return result;
}

void TStatList::SetAllFavorites() {
  AllFavorites = true;
  for (auto& method : Methods) method->Favorite = true;
}

void TStatList::NormalizeFavorites() {
  if (Methods.empty()) {
    AllFavorites = true;
    return;
  }
  const bool first = Methods.front()->Favorite;
  for (const auto& method : Methods) {
    if (method->Favorite != first) {
      AllFavorites = false;
      return;
    }
  }
  AllFavorites = true;
  if (!first) SetAllFavorites();
}

std::string TStatList::FavoritesText() const {
  if (AllFavorites) return "";
  std::string text;
  for (const auto& method : Methods) {
    if (!method->Favorite) continue;
    if (!text.empty()) text += ",";
    text += method->Code();
  }
  return text;
}

void TStatList::SetFavoritesText(std::string_view text) {
  if (Trim(text).empty()) {
    SetAllFavorites();
    return;
  }
  AllFavorites = false;
  const auto words = SplitWords(text);
  for (auto& method : Methods) {
    const std::string code = method->Code();
    method->Favorite = std::any_of(words.begin(), words.end(), [&](const std::string& w) { return SameText(w, code); });
  }
}

}  // namespace numvex
