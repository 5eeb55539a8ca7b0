/*
 * Shows a garment with what parting with it may give, and sends the request to part with it. The
 * lines come from a text table in a pack, by the row that belongs to the garment's kind; what was
 * really gained comes with the server's answer. OpenHouseWardrobe joins this dialog and the
 * wardrobe into a loop, and m_bAnswered decides whether the wardrobe comes back after it.
 */
#include "dialog/house/AvtDepartDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/UiScope.h"
#include "avatar/AvatarPacks.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "base/Log.h"
#include "data/DataTables.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/house/HouseCabinetDlg.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace DepartYields {

namespace {

constexpr std::string_view kFile = "AvatarDepart.txt";
/// The wings' dust is counted over all lots and told last.
constexpr uint8_t kWingDust = 26;
constexpr std::string_view kMaterialNames[] = {
    "小麦",     "玫瑰花蜜", "菊花蜜",     "牛奶",       "黑松露",     "小牛皮",   "小羊皮",   "玻璃",     "铜片",
    "卡纸",     "染色剂",   "万能火药",   "浮云碎片",   "质感绒布",   "粘稠药水", "神奇药水", "天使丝线", "黄金粉末",
    "轻便粉末", "幻影粉末", "初级炼金石", "中级炼金石", "高级炼金石", "完璧石",   "保留石",   "好友徽章", "精灵之翼"};
constexpr int32_t kPartKinds = 100;
constexpr int32_t kSuit = 50, kLongSuit = 51, kDress = 57;
constexpr size_t kSuitRow = 2, kDressRow = 7;

}  // namespace

// An empty line still makes a row, because RowOf counts by line. Skipped pieces move the later
// ones up: "a,,b" gives "a" and "b" in columns 0 and 1.
Table ReadTable(std::span<const std::string> lines) {
    Table table(std::min(lines.size(), kMaxRows));
    for (size_t r = 0; r < table.size(); ++r) {
        std::string_view rest = lines[r];
        while (!rest.empty() && table[r].size() < kMaxColumns) {
            const size_t comma = Gbk::Find(rest, ',');
            // Without a comma the length is npos, which takes all that is left, and the loop then
            // ends.
            const std::string_view piece = rest.substr(0, comma);
            if (!piece.empty()) table[r].emplace_back(piece);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
    }
    return table;
}

// A missing file passes in silence and an unreadable one is logged; both give an empty table, from
// which the dialog shows blank lines.
Table LoadYieldTable() {
    const CPackScope pack(kTablePack);
    if (!PackFileExists(kFile)) return {};
    const auto lines = ReadPackLines(kFile);
    if (!lines) {
        LogWarning("CAvtDepartDlg::LoadYieldTable", "%s cannot be read", kFile);
        return {};
    }
    return ReadTable(*lines);
}

// Kind 150 leaves 50 and reads row 2; 251 and 357 leave 51 and 57 and read row 7; 133 reads row
// 33. The remainder of a negative kind is zero or negative, and both end at row 0.
size_t RowOf(int32_t partKind) {
    const int32_t part = partKind % kPartKinds;
    if (part == kSuit) return kSuitRow;
    if (part == kLongSuit || part == kDress) return kDressRow;
    return part < 0 ? 0 : static_cast<size_t>(part);
}

// A row of "x", "a" and "b" gives "a", "b" and two empty lines.
std::array<std::string, kShownLines> ShownLines(const Table& table, size_t row) {
    std::array<std::string, kShownLines> shown;
    if (row >= table.size()) return shown;
    for (size_t i = 0; i < kShownLines; ++i) {
        if (i + 1 < table[row].size()) shown[i] = table[row][i + 1];
    }
    return shown;
}

std::string_view MaterialName(uint8_t kind) {
    return kind < std::size(kMaterialNames) ? kMaterialNames[kind] : std::string_view{};
}

// Two lots of dust with 2 and 3 make one last line of 5; other kinds get a line per lot, even when
// one repeats. Kinds without a name are left out.
std::string GainText(const std::array<AvatarDepartAck::Material, AvatarDepartAck::kPairs>& materials) {
    std::string text;
    int dust = 0;
    bool anyDust = false;
    for (const AvatarDepartAck::Material& material : materials) {
        if (material.kind == kWingDust) {
            dust += material.count;
            anyDust = true;
        } else if (!MaterialName(material.kind).empty()) {
            text += Format("%s\tX %d \n", MaterialName(material.kind), material.count);
        }
    }
    if (anyDust) text += Format("%s\tX %d \n", MaterialName(kWingDust), dust);
    return text;
}

}  // namespace DepartYields

namespace {

constexpr Color kTextColor = 0xFF3B0065;

}  // namespace

CAvtDepartDlg::CAvtDepartDlg(int32_t itemCode, std::vector<CBagItem> items, int index)
    : CDlgBase({.layout = "MyHouseDlg\\AvtDepartDlg.xml", .effects = DlgEffect::Fade, .closeOnEscape = true}),
      m_nItemCode(itemCode),
      m_items(std::move(items)),
      m_nIndex(index) {}

void CAvtDepartDlg::Load() {
    Find<CCtlAvtShow>("AvtDepartShow");
    Find<CCtlLabel>("AvtName");
    Find<CCtlLabel>("TimeLimit");
    OnClick("Depart", [this] { OnDepartClick(); });
    OnClick("Back", [this] {
        // Set before Close, because OpenHouseWardrobe reads it when the dialog has gone.
        m_bAnswered = true;
        Close();
    });
    Find<CCtlReportList>("AvtItemList");
    OnMessage(this, &CAvtDepartDlg::OnDepartResult);
    // Must come before ShowItem, which takes its lines from this table.
    m_yields = DepartYields::LoadYieldTable();
    ShowItem();
}

// An index outside the items leaves the name blank. The list gets four rows in any case, blank
// ones included.
void CAvtDepartDlg::ShowItem() {
    const DressRecord* dress = GetDressTable().Find(m_nItemCode);
    const bool listed = m_nIndex >= 0 && m_nIndex < std::ssize(m_items);
    Find<CCtlLabel>("AvtName")
        .SetText(listed ? std::string_view(m_items[static_cast<size_t>(m_nIndex)].name) : std::string_view{})
        .SetTextColor(kTextColor);
    // Without a dress record the garment has no kind, and so nothing to tell of.
    std::array<std::string, DepartYields::kShownLines> lines;
    if (dress) lines = DepartYields::ShownLines(m_yields, DepartYields::RowOf(dress->partKind));
    Find<CCtlReportList>("AvtItemList").With([&](CCtlReportList& list) {
        list.DeleteAllItems();
        for (const std::string& line : lines) {
            const int row = list.InsertItem(line);
            if (row != CCtlReportList::kNoRow) list.SetItemText(row, 0, line, {}, kTextColor);
        }
    });
    Find<CCtlAvtShow>("AvtDepartShow").With([&](CCtlAvtShow& view) {
        const CPackScope pack(AvatarPack::kPlayers);
        const CPlayerInfo* own = OwnPlayer();
        view.ShowItem(m_nItemCode, own && own->IsMale());
    });
    Find<CCtlLabel>("TimeLimit").SetText("永久").SetTextColor(kTextColor);
}

void CAvtDepartDlg::OnEscape() {
    m_bAnswered = true;
    CDlgBase::OnEscape();
}

// The dialog stays open until OnDepartResult closes it.
void CAvtDepartDlg::OnDepartClick() {
    Send(AvatarDepartReq{m_nItemCode});
}

// Any result counts as an answer and closes the dialog, but only 0 brings a notice; a refusal
// leads back to the wardrobe without a word.
void CAvtDepartDlg::OnDepartResult(const AvatarDepartAck& ack) {
    if (ack.result == 0) Notice("恭喜获得\n " + DepartYields::GainText(ack.materials));
    m_bAnswered = true;
    Close();
}

// The screen is captured by reference and has to outlive both dialogs, as the callbacks run after
// this function has returned.
void OpenHouseWardrobe(CUiScope& screen) {
    if (screen.Dialogs().Find<CHouseCabinetDlg>()) return;
    screen.Open<CHouseCabinetDlg>().Then([&screen](const CHouseCabinetDlg& wardrobe) {
        const CBagItem* piece = wardrobe.IsSplitRequested() ? wardrobe.SplitPiece() : nullptr;
        if (!piece) return;
        // The distance from the first element is the index, so the piece must point into the
        // ShownClothes vector itself, not into a copy; the third piece gives 2.
        const auto index = static_cast<int>(piece - wardrobe.ShownClothes().data());
        screen.Open<CAvtDepartDlg>(piece->code, wardrobe.ShownClothes(), index)
            .Then([&screen](const CAvtDepartDlg& parting) {
                // Opened again over a question that has taken the dialog layer, it would take the question's place.
                if (parting.IsAnswered()) OpenHouseWardrobe(screen);
            });
    });
}
