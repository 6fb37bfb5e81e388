// The program around the statistics engine, as the workspace gives it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/NumvexUtils.h"

namespace numvex {

class THost;
class TIniFile;
class TDataFolder;
class TLayoutSection;
class TFilterTarget;

/// What the statistics session and the statistics tab read of the program: the archive and its
/// analysis point, the list that filters shrink, the settings and layout files and the data folder.
/// The workspace implements it; tests and scenarios may give their own.
class TStatContext {
 public:
  virtual ~TStatContext() = default;

  virtual THost& Host() const = 0;
  virtual const TDataFolder& DataFolder() const = 0;
  /// The settings file "Numvex_6aus49.ini".
  virtual TIniFile& Settings() = 0;
  /// The main window's section of the layout file.
  virtual TLayoutSection& LayoutStore() = 0;

  /// The archive, oldest first, and the draws offset: the analysis point is the newest draw minus it.
  virtual const TDrawsArray& Draws() const = 0;
  virtual int DrawsOffset() const = 0;
  /// "SortedDraws": the numbers of a draw are read ascending.
  virtual bool SortedDraws() const = 0;

  /// The combination list that filters shrink, and its size.
  virtual TFilterTarget& FilterTarget() = 0;
  virtual std::int64_t CombCount() const = 0;
};

}  // namespace numvex
