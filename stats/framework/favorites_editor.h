// The favourites manager's engine side: the methods by group with their ticks and captions, edited
// apart from the registry until they are applied.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace numvex {

class TStatisticsSession;

/// One method of the tree: its code, the caption shown (and edited) and whether it is a favourite.
struct TFavoriteMethod {
  std::string Code;
  std::string Caption;
  bool Ticked = false;
};

/// One group of the tree with its methods in registry order.
struct TFavoriteGroup {
  std::string Caption;  ///< "{ short name } caption"
  std::vector<TFavoriteMethod> Methods;
};

/// A method's place in the tree: group index and method index inside the group.
struct TFavoritePlace {
  int Group = -1;
  int Method = -1;
};

/// Ticks and captions live here until Apply; Cancel (dropping the editor) leaves the registry as it
/// was, except for a names import, which reads the captions into the registry at once.
class TFavoritesEditor {
 public:
  /// Fills the tree and reads the three list options from the session's preferences.
  explicit TFavoritesEditor(TStatisticsSession& session);

  const std::vector<TFavoriteGroup>& Groups() const { return FGroups; }
  /// Format("всего %d методов", [registered methods]).
  std::string CountText() const;
  const TFavoriteMethod& Method(TFavoritePlace place) const;

  void SetTicked(TFavoritePlace place, bool ticked);
  void Toggle(TFavoritePlace place) { SetTicked(place, !Method(place).Ticked); }
  /// Every method ticked or unticked.
  void TickAll(bool ticked);
  /// Every method of one group ticked or unticked.
  void TickGroup(int group, bool ticked);
  void Rename(TFavoritePlace place, std::string_view caption);
  /// The method's default caption back.
  void ResetName(TFavoritePlace place);

  /// OK: ticks and captions into the preferences, favourites normalised (none or all ticked both
  /// mean every method), then the three options. The caller saves the filters file.
  void Apply();
  /// The user captions of that filters file into the preferences at once; the tree is filled anew, so
  /// unsaved ticks are lost.
  void ImportNames(const std::filesystem::path& file);
  /// The captions of the tree (custom or default, every method) to that file; the preferences then read
  /// the program's own filters file again, so the edited names wait for Apply.
  void ExportNames(const std::filesystem::path& file);

  bool Ordered = false;
  bool ShowGroupName = true;
  bool ShowMethodFlags = true;

 private:
  void Fill();
  TFavoriteMethod& MutableMethod(TFavoritePlace place);
  /// Captions into the preferences (a default caption in any letter case clears the user's), and
  /// with ticks the favourites.
  void Store(bool withTicks);

  TStatisticsSession& FSession;
  std::vector<TFavoriteGroup> FGroups;
};

}  // namespace numvex
