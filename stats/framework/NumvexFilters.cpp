// The statistic registry.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/NumvexFilters.h"

#include "stats/framework/stat_registry.h"
#include "support/text_encoding.h"

namespace numvex {

namespace {

/// The formula a method of the class with this parameter reads; empty when it reads none.
std::string FormulaOf(const TStatClass& statClass, const TStatConfig& config, int param) {
  // A formula is returned only for classes that read one. Param is a 1-based index into Formulas,
  // so 0 or a value past the list gives empty.
  if ((statClass.Config & UsesFormula) == 0 || param < 1 || param > static_cast<int>(config.Formulas.size())) return {};
  return config.Formulas[static_cast<std::size_t>(param - 1)];
}

}  // namespace

TStatMethod::TStatMethod(const TStatClass& statClass, int param, std::string formula)
    : StatClass(statClass), Param(param), Formula(std::move(formula)) {}

std::string TStatMethod::WithFormula(const std::string& caption) const {
  // Captions of classes without a formula come back unchanged, even when they hold "%s".
  if ((StatClass.Config & UsesFormula) == 0) return caption;
  // A caption may be the user's own text: it is never read as a format, only its "%s" is replaced.
  constexpr std::string_view Placeholder = "%s";
  std::string text;
  std::size_t from = 0;
  // The search resumes after each replaced placeholder, so a formula that itself holds "%s" is
  // never rescanned; for example, "A %s B" with formula "x+y" gives "A x+y B".
  for (std::size_t at = caption.find(Placeholder); at != std::string::npos; at = caption.find(Placeholder, from)) {
    text.append(caption, from, at - from);
    text += Formula;
    from = at + Placeholder.size();
  }
  // The tail after the last placeholder is appended, which is the whole caption when there is
  // none.
  text.append(caption, from);
  return text;
}

int TStatList::IndexOfCode(std::string_view code) const {
  // The scan is linear, and the first matching code wins.
  for (int i = 0; i < Count(); ++i)
    if (SameText(Item(i).Code(), code)) return i;
  return -1;
}

const TStatMethod* TStatList::Find(std::string_view code) const {
  const int i = IndexOfCode(code);
  return i < 0 ? nullptr : &Item(i);
}

void TStatList::BuildRegistry() {
  const auto table = RegistrationTable();
  BuildRegistry(table);
}

void TStatList::BuildRegistry(std::span<const TStatClass* const> table) {
  // Methods keep a reference to their class, so the table's classes must outlive the registry.
  FMethods.clear();
  for (const TStatClass* statClass : table) {
    if (!statClass->Available) continue;
    // A class without a parameter gets range {0, 0} and thus exactly one method.
    const TParamRange range = statClass->ParamRange(Config);
    for (int param = range.Lo; param <= range.Hi; ++param)
      FMethods.push_back(std::make_unique<TStatMethod>(*statClass, param, FormulaOf(*statClass, Config, param)));
  }
}

TGroupSet ConfigChangeGroups(const TStatConfig& before, const TStatConfig& after) {
  const TConfigUse changed = ChangedConfig(before, after);
  TGroupSet groups;
  // An unchanged configuration outdates no group.
  if (changed == 0) return groups;
  // This reads the registration table itself, not the built registry, so unavailable classes count
  // too.
  for (const TStatClass* statClass : RegistrationTable())
    if (statClass->HasNorm() && (statClass->Config & changed) != 0) groups |= TGroupSet::Of(statClass->Group);
  return groups;
}

}  // namespace numvex
