/*
 * Writes player data into the cells of one list row. Append, Insert and Find obtain the row
 * number, and the constructor drops the list when that number is negative, so the writing methods
 * need only test the list pointer. Level cells come in two forms, one with the common rules and
 * one that follows a LevelStyle.
 */
#include "dialog/lobby/PlayerRow.h"

#include "avatar/dress/DressTables.h"
#include "net/msg/Lobby.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr int32_t kFirstStatusItem = 200000, kLastStatusItem = 299999;
constexpr std::string_view kEmblems = "levelEmblem\\", kItems = "Item2D_PackUse\\";
constexpr Color kRowTipColor = 0xFF661BE4;

}  // namespace

CPlayerRow CPlayerRow::Append(CCtlReportList* list, std::string_view name, const RowPictures& pictures) {
    return {list, list ? list->InsertItem(name) : CCtlListCtrl::kNoRow, pictures};
}

// A row past the end is lowered to the row count: row 10 in a list of 4 becomes 4, the end.
CPlayerRow CPlayerRow::Insert(CCtlReportList* list, int row, std::string_view name, const RowPictures& pictures) {
    return {list, list ? list->InsertItemAt(std::min(row, list->GetRowCount()), name) : CCtlListCtrl::kNoRow, pictures};
}

CPlayerRow CPlayerRow::Find(CCtlReportList* list, std::string_view name, const RowPictures& pictures) {
    return {list, list ? list->FindItem(name) : CCtlListCtrl::kNoRow, pictures};
}

void CPlayerRow::Delete() const {
    if (!m_pList) return;
    m_pList->DeleteItem(m_nRow);
    m_pList->UpdateScrollBar();
    m_pList->EnsureVisible(m_pList->GetTopIndex());
}

void CPlayerRow::SetText(int column, std::string_view text, Color color) const {
    if (m_pList) m_pList->SetItemText(m_nRow, column, text, {}, color);
}

void CPlayerRow::SetPicture(int column, std::string_view name, std::string_view folder) const {
    if (!m_pList) return;
    const std::string path = std::string(folder.empty() ? m_pictures.folder : folder).append(name);
    m_pList->SetCellPicture(m_nRow, column, CUIPicMgr::Get().GetPic(path));
}

void CPlayerRow::SetTip(std::string_view text) const {
    if (!m_pList) return;
    m_pList->SetItemTag(m_nRow, text);
    // The tip colour belongs to the whole list, not to this row.
    m_pList->SetTipTextColor(kRowTipColor);
}

void CPlayerRow::SetNameCell(int column, std::string_view name, uint16_t level) const {
    SetText(column, name, IsMasterLevel(level) ? kMasterNameColor : 0);
}

// Picture and text are both written each time, so a changed level leaves nothing of the old one
// behind. Level 193 shows level_pic193.an and no text.
void CPlayerRow::SetLevelCell(int column, uint16_t level) const {
    const bool emblem = level >= kFirstEmblemLevel && level <= kLastEmblemLevel;
    SetPicture(column, emblem ? Format("level_pic%d.an", level) : "empty.an", kEmblems);
    SetText(column, emblem ? "" : LevelText(level));
}

// Without emblems in the style the picture is left untouched, and level 193 is written as digits.
void CPlayerRow::SetLevelCell(int column, int32_t level, const LevelStyle& style) const {
    const bool emblem = style.emblems && level >= kFirstEmblemLevel && level <= kLastEmblemLevel;
    if (style.emblems) SetPicture(column, emblem ? Format("level_pic%d.an", level) : "empty.an", kEmblems);
    SetText(column, emblem ? "" : LevelText(level, style));
}

void CPlayerRow::SetNameCell(int column, std::string_view name, int32_t level, const LevelStyle& style) const {
    SetText(column, name, IsMasterLevel(level, style) ? kMasterNameColor : 0);
}

void CPlayerRow::SetLevelCell(int column, const PlayerData& player) const {
    SetLevelCell(column, player.IsLevelHidden() ? kUnknownLevel : player.m_wLevel);
}

// The lobby value is tested before the room range. Room 7 is written "007", and a location outside
// both leaves the cell blank.
void CPlayerRow::SetLocationCell(int column, const PlayerData& player) const {
    const uint8_t location = player.m_byLocation;
    SetText(column, location == kInLobby ? "大厅" : location < kChannelRoomCount ? Format("%03d", location) : "");
}

void CPlayerRow::SetGenderPicture(int column, const PlayerData& player) const {
    if (player.m_bySex <= kMale) SetPicture(column, player.IsMale() ? m_pictures.male : m_pictures.female);
}

// Promoter goes before student when both are set. A sex value above kMale leaves the cell as it
// was.
void CPlayerRow::SetRolePicture(int column, const PlayerData& player) const {
    if (player.m_bySex > kMale) return;
    if (player.m_byPromoter) SetPicture(column, player.IsMale() ? "Spreader_Male.an" : "Spreader_Female.an");
    else if (player.m_byStudent) SetPicture(column, player.IsMale() ? "Accepter_Male.an" : "Accepter_Female.an");
    else SetGenderPicture(column, player);
}

// Another device does not clear the cell; SetStatusPicture does that itself with the empty
// picture.
void CPlayerRow::SetDanceMatMark(int column, const PlayerData& player) const {
    if (player.m_byDevice == InputDeviceMode::DanceMat) SetPicture(column, "twt.an");
}

// The range check comes before the dress table is indexed. A status item hides the dance-mat mark.
void CPlayerRow::SetStatusPicture(int column, const PlayerData& player) const {
    const int32_t item = player.m_inEffect[BagPosition::Status];
    if (item >= kFirstStatusItem && item <= kLastStatusItem) SetPicture(column, GetDressTable()[item].preview, kItems);
    else if (player.m_byDevice == InputDeviceMode::DanceMat) SetDanceMatMark(column, player);
    else SetPicture(column, "empty.an", kItems);
}

// An empty optional is unequal to every number, so a style without `unknown` or `plain` excludes
// nothing by it.
bool IsMasterLevel(int32_t level, const LevelStyle& style) {
    return level > kLastEmblemLevel && level != style.unknown && level != style.plain;
}

// The unknown value is tested first, as it has no number to show. Counting starts after the last
// emblem level, 195: 197 gives "S2", or "2" without the mark. With `plain` set to 200, 200 stays
// "200" while 201 becomes "S6".
std::string LevelText(int32_t level, const LevelStyle& style) {
    if (level == style.unknown) return "???";
    if (!IsMasterLevel(level, style)) return Format("%d", level);
    return Format(style.masterMark ? "S%d" : "%d", level - kLastEmblemLevel);
}
