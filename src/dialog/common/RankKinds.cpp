/*
 * Ties each ranking kind to its page controls, request id, record layout and drawing. kKinds holds
 * the fixed facts, BlankRankPlace and ReadOwnRankEntry choose the record type, and DrawRankEntry
 * visits the variant so that the type picks the Draw overload. Rows are reused, so a cell that may
 * hold either a picture or text has the other one cleared. The columns written by the Draw
 * overloads must agree with nameColumn and textColumns in kKinds.
 */
#include "dialog/common/RankKinds.h"

#include <algorithm>

#include "2DControl/controls/CtlReportList.h"
#include "base/Gbk.h"
#include "data/player/Levels.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// clang-format off
constexpr std::array<RankKindRow, kRankKinds> kKinds = {{
    {RankKind::Integrate, "IntegrateCheck", {"IntegrateRank", ""}, "IntegrateRankList", "MyIntegrateRankList", IntegrateRankReq::kId, 3, 9},
    {RankKind::Level, "LevelCheck", {"LevelRank", ""}, "LevelRankList", "MyLevelRankList", LevelRankReq::kId, 2, 5},
    {RankKind::Angel, "AngelCheck", {"AngelRank", ""}, "AngelRankList", "MyAngelRankList", AngelRankReq::kId, 2, 3},
    {RankKind::Win, "WinCheck", {"AngelRank", "WinRank"}, "WinRankList", "MyWinRankList", WinRankReq::kId, 2, 3},
    {RankKind::Charm, "CharmCheck", {"AngelRank", "CharmRank"}, "CharmRankList", "MyCharmRankList", CharmRankReq::kId, 2, 3},
    {RankKind::Online, "OnlineCheck", {"AngelRank", "OnlineRank"}, "OnlineRankList", "MyOnlineRankList", OnlineRankReq::kId, 2, 2},
    {RankKind::Famous, "FamousCheck", {"AngelRank", "FamousRank"}, "FamousRankList", "MyFamousRankList", FamousRankReq::kId, 2, 3},
    {RankKind::Admire, "AdmireCheck", {"AdmireRankWin", ""}, "AdmireRankList", "MyAdmireRankList", AdmireRankReq::kId, 2, 2},
    {RankKind::Intimate, "IntimateCheck", {"AngelRank", "IntimateRank"}, "IntimateRankList", "MyIntimateRankList", IntimateRankReq::kId, 2, 4},
}};
// clang-format on

constexpr const char* kFolder = "StateWeb\\";
// Indexed by level - kFirstEmblemLevel, so it needs one picture for each level up to
// kLastEmblemLevel, in rising order.
constexpr std::array kEmblems = {"key.an", "stone.an", "star.an", "moon.an", "sun.an"};
constexpr Color kRiseColor = 0xFFDD0000, kFallColor = 0xFF00981B, kMasterNameColor = 0xFFFF7600;
// The values that mean no place: 0 in the first five standings, 1000 in those after them.
constexpr int32_t kNoStanding = 0, kNoLowStanding = 1000;
constexpr size_t kHighStandings = 5;
constexpr int kLevelCell = 4;

void SetPicture(CCtlReportList& list, int row, int column, std::string_view name) {
    list.SetCellPicture(row, column, CUIPicMgr::Get().GetPic(std::string(kFolder).append(name)));
}

void SetNumber(CCtlReportList& list, int row, int column, int32_t value) {
    list.SetItemText(row, column, Format("%d", value));
}

std::string Name(std::string_view nickname) {
    return std::string(Gbk::Trim(nickname));
}

void DrawHeadAndPlace(CCtlReportList& list, int row, uint8_t gender, int32_t rank) {
    SetPicture(list, row, 0, gender != 0 ? "HeadGreen.an" : "HeadRed.an");
    // Ranks 1 to 3 have a picture and no text, the others a number and the empty picture. Both
    // parts are set each time because the row may last have shown the other form.
    if (rank >= 1 && rank <= 3) {
        SetPicture(list, row, 1, Format("Number%d.an", rank));
        list.SetItemText(row, 1, "");
    } else {
        SetPicture(list, row, 1, "empty.an");
        SetNumber(list, row, 1, rank);
    }
}

void DrawTrend(CCtlReportList& list, int row, int32_t rank, int32_t lastRank) {
    // Positive means a climb: from 10 to 7 gives 3, drawn as ↑3. The subtraction is done in 64
    // bits so that extreme ranks cannot overflow.
    const int64_t change = int64_t{lastRank} - rank;
    if (change > 0) list.SetItemText(row, 2, Format("↑%lld", static_cast<long long>(change)), {}, kRiseColor);
    else if (change < 0) list.SetItemText(row, 2, Format("↓%lld", static_cast<long long>(-change)), {}, kFallColor);
    else list.SetItemText(row, 2, "-");
}

void Draw(CCtlReportList& list, int row, RankKind, const IntegrateRankEntry& entry, bool ownRow) {
    DrawHeadAndPlace(list, row, entry.gender, entry.rank);
    DrawTrend(list, row, entry.rank, entry.lastRank);
    list.SetItemText(row, 3, Name(entry.nickname));
    for (size_t index = 0; index < entry.standings.size(); ++index) {
        const int32_t standing = entry.standings[index];
        const int column = 4 + static_cast<int>(index);
        // Which value means none depends on the index. Only the own row puts it into words; a list
        // row shows the number itself, such as 1000 at index 5.
        const bool none = standing == (index < kHighStandings ? kNoStanding : kNoLowStanding);
        if (ownRow && none) list.SetItemText(row, column, "未上榜");
        else SetNumber(list, row, column, standing);
    }
}

void Draw(CCtlReportList& list, int row, RankKind, const LevelRankEntry& entry, bool) {
    DrawHeadAndPlace(list, row, entry.gender, entry.rank);
    list.SetItemText(row, 2, Name(entry.nickname));
    const uint16_t level = entry.experience < 0 ? 1 : LevelOfExp(entry.experience);
    // Cleared first, since the row may have held a level in words before an emblem takes the cell.
    list.SetItemText(row, kLevelCell, "");
    if (level >= kFirstEmblemLevel && level <= kLastEmblemLevel) {
        SetPicture(list, row, kLevelCell, kEmblems[level - kFirstEmblemLevel]);
    } else {
        SetPicture(list, row, kLevelCell, "empty.an");
        list.SetItemText(row, kLevelCell, LevelText(level));
        if (IsMasterLevel(level)) list.SetItemText(row, 2, Name(entry.nickname), {}, kMasterNameColor);
    }
    // The top level has no end: its players are shown as full.
    const double start = LevelThreshold(level - 1), end = LevelThreshold(level);
    // The share of the current level's span: from 1000 to 3000, an experience of 1500 gives 25%.
    // The clamp below brings experience outside the span, such as a negative one, back to 0 or
    // 100.
    const double progress = end > start ? 100.0 * (entry.experience - start) / (end - start) : 100.0;
    list.SetItemText(row, 6, Format("%0.2f%%", std::clamp(progress, 0.0, 100.0)));
}

void Draw(CCtlReportList& list, int row, RankKind, const TwoValueRankEntry& entry, bool) {
    DrawHeadAndPlace(list, row, entry.gender, entry.rank);
    list.SetItemText(row, 2, Name(entry.nickname));
    SetNumber(list, row, 3, entry.value1);
    SetNumber(list, row, 4, entry.value2);
}

void Draw(CCtlReportList& list, int row, RankKind kind, const OneValueRankEntry& entry, bool) {
    DrawHeadAndPlace(list, row, entry.gender, entry.rank);
    list.SetItemText(row, 2, Name(entry.nickname));
    // Four kinds share this record, so the kind decides the columns: charm and fame show a level
    // worked out from the points and then the points, the others just the value in column 3.
    if (kind == RankKind::Charm || kind == RankKind::Famous) {
        SetNumber(list, row, 3,
                  kind == RankKind::Charm ? CharmLevelOfPoints(entry.value) : FameLevelOfPoints(entry.value));
        SetNumber(list, row, 4, entry.value);
    } else {
        SetNumber(list, row, 3, entry.value);
    }
}

void Draw(CCtlReportList& list, int row, RankKind, const IntimateRankEntry& entry, bool) {
    DrawHeadAndPlace(list, row, entry.gender, entry.rank);
    list.SetItemText(row, 2, Name(entry.nickname1));
    list.SetItemText(row, 3, Name(entry.nickname2));
    SetNumber(list, row, 4, IntimacyLevelOfPoints(entry.intimacy));
    SetNumber(list, row, 5, entry.intimacy);
}

// Wipes a row for an empty place, so that a short page shows nothing of the page before it. The
// level ranking has one more picture cell to empty. The text loop ends at column 1 + textColumns:
// for the overall ranking's 9 it runs from 2 to 10.
void DrawBlank(CCtlReportList& list, int row, RankKind kind) {
    SetPicture(list, row, 0, "empty.an");
    SetPicture(list, row, 1, "empty.an");
    if (kind == RankKind::Level) SetPicture(list, row, kLevelCell, "empty.an");
    list.SetItemText(row, 1, "");
    for (int column = 2; column < 2 + RankKindOf(kind).textColumns; ++column) list.SetItemText(row, column, "");
}

template <class Entry>
RankPlace ReadEntry(ByteView bytes) {
    CByteReader reader(bytes);
    return ReadRecord<Entry>(reader);
}

}  // namespace

const std::array<RankKindRow, kRankKinds>& RankKinds() {
    return kKinds;
}

const RankKindRow& RankKindOf(RankKind kind) {
    const auto index = static_cast<size_t>(kind);
    // The kind's number is the index, so the rows of kKinds must stand in the order of RankKind. A
    // number past the end falls back to the first row.
    return kKinds[index < kKinds.size() ? index : 0];
}

CMsg RankPageRequest(RankKind kind, int32_t page) {
    CByteWriter writer;
    writer.Write(page);
    return CMsg(RankKindOf(kind).pageRequest, writer.Take());
}

// Must pair kinds and records just as ReadOwnRankEntry does, since the type held decides how a
// place is drawn.
RankPlace BlankRankPlace(RankKind kind) {
    switch (kind) {
    case RankKind::Integrate: return IntegrateRankEntry{};
    case RankKind::Level: return LevelRankEntry{};
    case RankKind::Angel:
    case RankKind::Win: return TwoValueRankEntry{};
    case RankKind::Intimate: return IntimateRankEntry{};
    default: return OneValueRankEntry{};
    }
}

bool IsBlank(const RankPlace& entry) {
    return std::visit([](const auto& place) { return place.entryFlag == 0; }, entry);
}

RankPlace ReadOwnRankEntry(RankKind kind, ByteView bytes) {
    switch (kind) {
    case RankKind::Integrate: return ReadEntry<IntegrateRankEntry>(bytes);
    case RankKind::Level: return ReadEntry<LevelRankEntry>(bytes);
    case RankKind::Angel:
    case RankKind::Win: return ReadEntry<TwoValueRankEntry>(bytes);
    case RankKind::Intimate: return ReadEntry<IntimateRankEntry>(bytes);
    default: return ReadEntry<OneValueRankEntry>(bytes);
    }
}

void DrawRankEntry(CCtlReportList& list, int row, RankKind kind, const RankPlace& entry, bool ownRow) {
    // Tested before the visit, so an empty entry never reaches a Draw overload; an own row is
    // blanked in the same way.
    if (IsBlank(entry)) return DrawBlank(list, row, kind);
    std::visit([&](const auto& place) { Draw(list, row, kind, place, ownRow); }, entry);
}

// Fills only the head, place and name cells; the other columns keep what they had.
void DrawNotRanked(CCtlReportList& list, int row, RankKind kind, uint8_t gender, std::string_view nickname) {
    SetPicture(list, row, 0, gender != 0 ? "HeadGreen.an" : "HeadRed.an");
    SetPicture(list, row, 1, "NoNumber.an");
    list.SetItemText(row, 1, "");
    list.SetItemText(row, RankKindOf(kind).nameColumn, Name(nickname));
}
