// What an analysis view computed from the archive.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/archive_watch.h"

#include "workspace/draws_archive.h"

namespace numvex {

TArchiveWatch::TArchiveWatch(TDrawsArchive& archive)
    : FArchive(archive), FChanged(archive.OnChanged([this] { ++FChanges; })) {}

TViewInputs TArchiveWatch::Inputs(int length) const {
  return {FArchive.Count(), FArchive.DrawsOffset(), length, FChanges};
}

}  // namespace numvex
