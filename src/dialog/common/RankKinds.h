#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "net/Msg.h"
#include "net/msg/Rankings.h"

namespace Ctl2D {
class CCtlReportList;
}

/// One place of any ranking, in the record layout of its kind.
using RankPlace =
    std::variant<IntegrateRankEntry, LevelRankEntry, TwoValueRankEntry, OneValueRankEntry, IntimateRankEntry>;

/// What a ranking has on the rankings page and on the wire.
struct RankKindRow {
    RankKind kind;
    std::string_view tab;                     ///< A check box.
    std::array<std::string_view, 2> windows;  ///< Shown with the tab; the second may be empty.
    std::string_view list;                    ///< Ten rows.
    std::string_view ownRow;                  ///< The player's own place.
    MsgId pageRequest;
    int nameColumn;   ///< Where a row's nickname stands.
    int textColumns;  ///< Of the row, from column 2; blanked for an empty place.
};

const std::array<RankKindRow, kRankKinds>& RankKinds();
const RankKindRow& RankKindOf(RankKind kind);

/// The kind's request for page `page`, from 0.
CMsg RankPageRequest(RankKind kind, int32_t page);
/// An empty place, in the kind's layout.
RankPlace BlankRankPlace(RankKind kind);
bool IsBlank(const RankPlace& entry);
/// The entry that follows an own place's 0, read in the kind's layout. Throws CBadInput if it is short.
RankPlace ReadOwnRankEntry(RankKind kind, ByteView bytes);

// Drawing a place into row `row` of a list or an own row, which has the kind's columns.

/// An own row differs only in the overall ranking, whose seven places say "未上榜" where the server has none.
void DrawRankEntry(Ctl2D::CCtlReportList& list, int row, RankKind kind, const RankPlace& entry, bool ownRow = false);
/// The own row of a player who has no place: the own head, the mark of no place and the own nickname.
void DrawNotRanked(Ctl2D::CCtlReportList& list, int row, RankKind kind, uint8_t gender, std::string_view nickname);
