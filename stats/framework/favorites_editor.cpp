// The favourites manager's engine side.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/favorites_editor.h"

#include <algorithm>
#include <exception>

#include "stats/framework/stat_context.h"
#include "stats/framework/statistics_session.h"
#include "support/format.h"
#include "support/host.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

constexpr const char* WaitText = TranslatableText("numvex", "Подождите пожалуйста...");

}  // namespace

// The tree is filled first; the three list options are then copied from the preferences, and edits
// to them stay here until Apply.
TFavoritesEditor::TFavoritesEditor(TStatisticsSession& session) : FSession(session) {
  Fill();
  const TStatPreferences& preferences = session.Preferences();
  Ordered = preferences.Ordered;
  ShowGroupName = preferences.ShowGroupName;
  ShowMethodFlags = preferences.ShowMethodFlags;
}

void TFavoritesEditor::Fill() {
  THost& host = FSession.Context().Host();
  TBusyScope busy(host);
  TStatusScope status(host, TranslateText("numvex", WaitText));
  FGroups.clear();
  const TStatList& list = FSession.Registry();
  const TStatPreferences& preferences = FSession.Preferences();
  for (int i = 0; i < list.Count(); ++i) {
    if (!list.IsListed(i)) continue;
    const TStatMethod& method = list.Item(i);
    // Methods are grouped by the display caption of their class's group number, and captions are
    // compared without regard to letter case.
    const std::string group = GroupDisplayCaption(GroupNumber(method.StatClass.Group));
    // Groups come in the order of their first method.
    auto found = std::find_if(FGroups.begin(), FGroups.end(),
                              [&](const TFavoriteGroup& known) { return SameText(known.Caption, group); });
    // Appending to the vector may invalidate earlier iterators, so found is reassigned to the
    // iterator that insert returns.
    if (found == FGroups.end()) found = FGroups.insert(FGroups.end(), TFavoriteGroup{group, {}});
    // The tick starts from whether the preferences count the method as a favourite.
    found->Methods.push_back({method.Code(), preferences.Caption(method), preferences.IsFavorite(method)});
  }
}

std::string TFavoritesEditor::CountText() const {
  return Format(TranslateText("numvex", "всего %d методов"), {FSession.Registry().Count()});
}

const TFavoriteMethod& TFavoritesEditor::Method(TFavoritePlace place) const {
  // at() throws std::out_of_range for a place outside the tree, including the default −1, which
  // converts to a huge size_t.
  return FGroups.at(static_cast<std::size_t>(place.Group)).Methods.at(static_cast<std::size_t>(place.Method));
}

TFavoriteMethod& TFavoritesEditor::MutableMethod(TFavoritePlace place) {
  return FGroups.at(static_cast<std::size_t>(place.Group)).Methods.at(static_cast<std::size_t>(place.Method));
}

void TFavoritesEditor::SetTicked(TFavoritePlace place, bool ticked) { MutableMethod(place).Ticked = ticked; }

void TFavoritesEditor::TickAll(bool ticked) {
  for (std::size_t group = 0; group < FGroups.size(); ++group) TickGroup(static_cast<int>(group), ticked);
}

void TFavoritesEditor::TickGroup(int group, bool ticked) {
  for (TFavoriteMethod& method : FGroups.at(static_cast<std::size_t>(group)).Methods) method.Ticked = ticked;
}

void TFavoritesEditor::Rename(TFavoritePlace place, std::string_view caption) {
  MutableMethod(place).Caption = std::string(caption);
}

void TFavoritesEditor::ResetName(TFavoritePlace place) {
  TFavoriteMethod& method = MutableMethod(place);
  // A code that the registry no longer finds keeps its current caption.
  if (const TStatMethod* registered = FSession.Registry().Find(method.Code))
    method.Caption = registered->DefaultCaption();
}

void TFavoritesEditor::Store(bool withTicks) {
  TStatPreferences& preferences = FSession.Preferences();
  std::string favorites;
  for (const TFavoriteGroup& group : FGroups) {
    for (const TFavoriteMethod& node : group.Methods) {
      const TStatMethod* method = FSession.Registry().Find(node.Code);
      if (method == nullptr) continue;
      // A caption equal to the default in any letter case is stored as the empty text, which
      // clears the custom caption.
      preferences.SetCustomCaption(*method, SameText(node.Caption, method->DefaultCaption()) ? "" : node.Caption);
      // Without ticks only the captions are stored. Ticked codes are joined with commas in tree
      // order, for example "A,B".
      if (!withTicks || !node.Ticked) continue;
      if (!favorites.empty()) favorites += ",";
      favorites += node.Code;
    }
  }
  // No tick at all reads as every method, as the text "" does.
  if (withTicks) preferences.SetFavoritesText(favorites);
}

void TFavoritesEditor::Apply() {
  // Store runs before normalising, so NormalizeFavorites sees this editor's ticks.
  Store(true);
  TStatPreferences& preferences = FSession.Preferences();
  preferences.NormalizeFavorites(FSession.Registry());
  preferences.Ordered = Ordered;
  preferences.ShowGroupName = ShowGroupName;
  preferences.ShowMethodFlags = ShowMethodFlags;
}

void TFavoritesEditor::ImportNames(const std::filesystem::path& file) {
  {
    THost& host = FSession.Context().Host();
    TBusyScope busy(host);
    TStatusScope status(host, TranslateText("numvex", WaitText));
    FSession.Preferences().LoadFilters(file, false, FSession.Registry());
  }
  Fill();
}

void TFavoritesEditor::ExportNames(const std::filesystem::path& file) {
  THost& host = FSession.Context().Host();
  TBusyScope busy(host);
  TStatusScope status(host, TranslateText("numvex", WaitText));
  // The edited captions go into the preferences first, so that SaveFilters writes them.
  Store(false);
  TStatPreferences& preferences = FSession.Preferences();
  // The failure is held so that the program's own filters file is read again even when the save
  // throws; the exception is then rethrown unchanged.
  std::exception_ptr failure;
  try {
    preferences.SaveFilters(file, false, true, FSession.Registry());
  } catch (...) {
    failure = std::current_exception();
  }
  // The registry's captions return to the saved ones also after a failed write.
  preferences.LoadFilters(FSession.FiltersFile(), false, FSession.Registry());
  if (failure) std::rethrow_exception(failure);
}

}  // namespace numvex
