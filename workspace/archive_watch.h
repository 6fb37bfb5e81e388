// What an analysis view computed from the archive, to tell when it must compute again.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "support/notifier.h"

namespace numvex {

class TDrawsArchive;

/// The archive's size and saved changes, the offset and the window length a view was computed from.
struct TViewInputs {
  int Count = -1;
  int Offset = -1;
  int Length = -1;
  std::uint64_t Changes = 0;
  friend bool operator==(const TViewInputs&, const TViewInputs&) = default;
};

/// Counts the saved changes of the archive, an edit in place included, which leave its size alone.
class TArchiveWatch {
 public:
  explicit TArchiveWatch(TDrawsArchive& archive);
  const TDrawsArchive& Archive() const { return FArchive; }
  /// The inputs of a view over a window of length draws ending at the newest considered draw.
  TViewInputs Inputs(int length) const;

 private:
  const TDrawsArchive& FArchive;
  std::uint64_t FChanges = 1;
  TSubscription FChanged;
};

}  // namespace numvex
