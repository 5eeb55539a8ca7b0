#pragma once

#include <span>
#include <string>
#include <vector>

#include "2DControl/dialog/DlgBase.h"
#include "net/msg/HouseInfo.h"

class CUiScope;

/// What letting a garment go gives, as "AvatarDepart.txt" tells it and the server answers it.
namespace DepartYields {

/// The file keeps at most this many lines, and a line this many pieces.
constexpr size_t kMaxRows = 260, kMaxColumns = 260;
/// A row's first piece is not shown; the next four are.
constexpr size_t kShownLines = 4;

using Table = std::vector<std::vector<std::string>>;

/// Line r becomes row r, split at commas, the empty pieces between two commas skipped.
Table ReadTable(std::span<const std::string> lines);
/// From the table pack; an empty table when the file is missing.
Table LoadYieldTable();
/// The row of a garment of that part kind: its kind modulo 100, save that the suits show 2 and 7.
size_t RowOf(int32_t partKind);
/// The four lines of a row; a row or a piece that the file does not have is an empty line.
std::array<std::string, kShownLines> ShownLines(const Table& table, size_t row);
/// Empty for a kind past the 27 materials.
std::string_view MaterialName(uint8_t kind);
/// What the notice lists: a line for each material with its count, the wings' dust added up last.
std::string GainText(const std::array<AvatarDepartAck::Material, AvatarDepartAck::kPairs>& materials);

}  // namespace DepartYields

/// Lets a permanent piece of clothing go for alchemy materials.
class CAvtDepartDlg final : public CDlgBase {
public:
    /// The garment at `index` of the wardrobe's `items`.
    CAvtDepartDlg(int32_t itemCode, std::vector<CBagItem> items, int index);

    void OnEscape() override;
    /// The player has let the garment go or kept it. A dialog that another has taken the place of, as the question
    /// whether to quit does, has had no answer.
    bool IsAnswered() const { return m_bAnswered; }

private:
    void Load() override;
    void ShowItem();
    void OnDepartClick();
    void OnDepartResult(const AvatarDepartAck& ack);

    int32_t m_nItemCode;
    std::vector<CBagItem> m_items;
    int m_nIndex;
    DepartYields::Table m_yields;
    bool m_bAnswered = false;
};

/// Opens the wardrobe unless it is open. When the player splits a piece in it, the parting dialog takes its place,
/// and a new wardrobe opens once the player has answered that. The houses and the game room open their wardrobe so.
void OpenHouseWardrobe(CUiScope& screen);
