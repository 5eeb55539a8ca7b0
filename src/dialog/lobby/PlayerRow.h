#pragma once

#include <optional>

#include "2DControl/controls/CtlReportList.h"
#include "data/player/Levels.h"

struct PlayerData;

constexpr Color kMasterNameColor = 0xFFFF7600;

/// Where a list finds the pictures of its rows, and which stand for the genders.
struct RowPictures {
    std::string_view folder;
    std::string_view female, male;
};

constexpr RowPictures kHallRowPictures{"StateCommunityHall\\", "player_female.an", "player_male.an"};

/// How a list writes a level that its message carries as a 32-bit number; each family list has its own rule.
struct LevelStyle {
    std::optional<int32_t> unknown = -1;  ///< The value that is written "???", if any.
    bool masterMark = true;               ///< Level 197 is "S2", or only "2".
    bool emblems = false;                 ///< Levels 191 to 195 are pictures.
    std::optional<int32_t> plain = {};    ///< A value above the emblems that is written as it is, unmarked.
};

/// Above the emblem levels, and known.
bool IsMasterLevel(int32_t level, const LevelStyle& style);
/// "12", "S1" (or "1") or "???".
std::string LevelText(int32_t level, const LevelStyle& style);

/// Writes the cells of one row of a list of players. Without a list or a row it does nothing. Not to be kept.
class CPlayerRow {
public:
    CPlayerRow(Ctl2D::CCtlReportList* list, int row, const RowPictures& pictures = kHallRowPictures)
        : m_pList(row >= 0 ? list : nullptr), m_nRow(row), m_pictures(pictures) {}

    /// The nickname goes into the first column, which is the row's key and is not seen.
    static CPlayerRow Append(Ctl2D::CCtlReportList* list, std::string_view name,
                             const RowPictures& pictures = kHallRowPictures);
    static CPlayerRow Insert(Ctl2D::CCtlReportList* list, int row, std::string_view name,
                             const RowPictures& pictures = kHallRowPictures);
    static CPlayerRow Find(Ctl2D::CCtlReportList* list, std::string_view name,
                           const RowPictures& pictures = kHallRowPictures);

    explicit operator bool() const { return m_pList != nullptr; }
    void Delete() const;

    /// Colour 0 is the column's.
    void SetText(int column, std::string_view text, Color color = 0) const;
    /// In the list's own folder unless another is named.
    void SetPicture(int column, std::string_view name, std::string_view folder = {}) const;
    /// The row's tooltip, in the colour of the lists' tips.
    void SetTip(std::string_view text) const;

    /// In the colour of the level.
    void SetNameCell(int column, std::string_view name, uint16_t level) const;
    void SetLevelCell(int column, uint16_t level) const;
    void SetLevelCell(int column, int32_t level, const LevelStyle& style) const;
    /// In the colour of the level.
    void SetNameCell(int column, std::string_view name, int32_t level, const LevelStyle& style) const;
    /// The same, unless the player hides the level.
    void SetLevelCell(int column, const PlayerData& player) const;
    void SetLocationCell(int column, const PlayerData& player) const;
    void SetGenderPicture(int column, const PlayerData& player) const;
    /// The gender, marked for a promoter or a student.
    void SetRolePicture(int column, const PlayerData& player) const;
    void SetDanceMatMark(int column, const PlayerData& player) const;
    /// The player's status item or, without one, the dance-mat mark.
    void SetStatusPicture(int column, const PlayerData& player) const;

private:
    Ctl2D::CCtlReportList* m_pList;
    int m_nRow;
    RowPictures m_pictures;
};
