// The central registration table: the family blocks in registration order.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_registry.h"

#include "stats/families/NvF_Chain.h"
#include "stats/families/NvF_Chns.h"
#include "stats/families/NvF_Cmbv.h"
#include "stats/families/NvF_Diff.h"
#include "stats/families/NvF_HCH.h"
#include "stats/families/NvF_Mtxs.h"
#include "stats/families/NvF_Nums.h"
#include "stats/families/NvF_Per.h"
#include "stats/families/NvF_Reps.h"
#include "stats/families/NvF_Segm.h"
#include "stats/families/NvF_Seqn.h"
#include "stats/families/NvF_Ser.h"
#include "stats/families/NvF_Shrd.h"
#include "stats/families/NvF_Sums.h"

namespace numvex {

namespace {

// One line per block of a family; a new family adds its module and its lines here, in the order
// of the registered codes.
constexpr TStatClassBlock Blocks[] = {
    &NumsClasses,                // NUMS .. PRMV
    &SumsClasses,                // SUMS .. S2T3
    &DiffClasses,                // DIFA .. DIFK
    &ChannelClasses,             // CHAN, CHNV, CHNC
    &MatrixClasses,              // COLS .. ROWC
    &SegmentClasses,             // SGMS, SGMV, SGMC
    &SequenceClasses,            // SEQL, SEQS, LENS
    &RepeatClasses,              // RPV2 .. PRC-2
    &NumberCombinationClasses,   // KNM2 .. KNP43 (KNO2 .. KNO4 unavailable)
    &DiffSequenceClasses,        // KDS2 .. KDS4 (after the number combinations)
    &ChannelCombinationClasses,  // KCM2 .. KCS4
    &MatrixCombinationClasses,   // KFM2 .. KRS4
    &SegmentCombinationClasses,  // KGM2 .. KGS4
    &PositionClasses,            // POS1 .. POS6, POE1
    &ChannelNumberClasses,       // CHN1 .. CHNk
    &MatrixNumberClasses,        // COL1 .. COLk, ROW1 .. ROWk
    &SegmentNumberClasses,       // SGMa .. SGMb
    &SeriesClasses,              // GRPV .. GRSP
    &PeriodClasses,              // PRDV, PRDC, PRDG
    &TransitionClasses,          // SDV2 .. SS3Cb
    &CharacteristicClasses,      // HCH1, HCH2, HCH3
    &ShreddingClasses,           // SHR1 .. SHR3
};

}  // namespace

std::span<const TStatClassBlock> RegistrationBlocks() { return Blocks; }

std::vector<const TStatClass*> RegistrationTable() {
  std::vector<const TStatClass*> table;
  for (TStatClassBlock block : Blocks)
    for (const TStatClass& statClass : block()) table.push_back(&statClass);
  return table;
}

}  // namespace numvex
