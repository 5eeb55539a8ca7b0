/*
 * Shows what the player has in effect in eight rows, by item kind or as one of two card lists, and
 * turns a double click on a row into a request to take its item off. The items come from the
 * player's m_inEffect slots, the hunt manager and the card lists of the shared session. The mode
 * with m_nFirstKind or m_nFirstCard decides what a row index means, so drawing and clicking must
 * use the same sums. Redraw finds the player first, and its drawing helpers rely on that.
 */
#include "dialog/item/EquippedPanel.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "base/Format.h"
#include "data/hunt/MonsterHuntMgr.h"
#include "data/item/ItemKindNames.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/item/ItemViews.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kClickSound = 232;
constexpr size_t kRadarKind = 1, kTitleKind = 18;
constexpr size_t kInvisibilityKind = 10, kEventKind = 19;
constexpr size_t kFirstHuntKind = 21, kHuntKinds = 3;
constexpr int kFirstHuntItem = 3;  ///< Of the hunt's items in use.
// The hunt kinds' codes follow one another from here and must agree with their entries in
// kKindCodes.
constexpr int32_t kFirstHuntCode = 101028;

struct KindCodes {
    size_t kind;
    int32_t first, last;
};

/// The kinds of the items that the bag can use, by their codes.
constexpr KindCodes kKindCodes[] = {
    {0, 100000, 100001},  {0, 100140, 100140},  {1, 100141, 100141},  {2, 100064, 100067},  {3, 100020, 100025},
    {3, 100030, 100034},  {3, 100041, 100041},  {3, 100080, 100084},  {4, 100070, 100072},  {5, 100060, 100063},
    {6, 100002, 100007},  {6, 100035, 100040},  {6, 100085, 100089},  {8, 100410, 100410},  {8, 100420, 100420},
    {9, 100715, 100715},  {9, 100717, 100717},  {9, 100719, 100719},  {9, 100721, 100721},  {9, 100723, 100723},
    {9, 100890, 100890},  {9, 100947, 100947},  {9, 100960, 100962},  {9, 100975, 100976},  {9, 101045, 101045},
    {9, 101221, 101221},  {10, 100727, 100728}, {11, 100729, 100733}, {11, 100974, 100974}, {12, 202000, 202008},
    {13, 100889, 100889}, {14, 100897, 100898}, {15, 100892, 100894}, {16, 100922, 100922}, {16, 100924, 100924},
    {16, 100926, 100926}, {17, 100928, 100930}, {17, 100956, 100956}, {18, 100935, 100938}, {18, 100942, 100943},
    {19, 100945, 100945}, {20, 100986, 100998}, {21, 101028, 101028}, {22, 101029, 101029}, {23, 101030, 101030}};

enum class RowLook { CloseUp, Picture, Fresh, EventCloseUp };

RowLook LookOfKind(size_t kind) {
    if (kind == 7 || kind == 12) return RowLook::Picture;
    if (kind == kEventKind) return RowLook::EventCloseUp;
    if (kind >= 20) return RowLook::Fresh;
    return RowLook::CloseUp;
}

bool IsHuntKind(size_t kind) {
    return kind >= kFirstHuntKind && kind < kFirstHuntKind + kHuntKinds;
}

/// The code in effect of a kind, as the row shows it.
int32_t ShownCode(const CPlayerInfo& own, size_t kind) {
    // Hunt items are looked up by index in the hunt manager instead of in m_inEffect. Kind 22
    // gives index 3 + 1 = 4 and, if that is equipped, code 101028 + 1 = 101029. Without a manager
    // the row counts as empty.
    if (IsHuntKind(kind)) {
        const int index = kFirstHuntItem + static_cast<int>(kind - kFirstHuntKind);
        const auto* hunt = CMonsterHuntMgr::TryGet();
        return hunt && hunt->IsEquipped(index) ? kFirstHuntCode + static_cast<int32_t>(kind - kFirstHuntKind) : kNoItem;
    }
    const std::optional<BagPosition> position = PanelKindPosition(kind);
    if (!position || !own.m_inEffect.Has(*position)) return kNoItem;
    return own.m_inEffect[*position];
}

// Double cards with these codes survive being taken off, so LosesOnTakeOff lets them go without a
// question. Both ends of the range belong to it.
bool KeepsOnTakeOff(int32_t doubleCard) {
    return (doubleCard >= 100807 && doubleCard <= 100862) || doubleCard == 100973;
}

Ctl2D::CCtlAvtShow* RowView(const CUiScope& scope, int row) {
    return scope.Find<Ctl2D::CCtlAvtShow>(Format("ItemEquipped%d", row + 1)).Get();
}

}  // namespace

std::string_view PanelKindName(size_t kind) {
    return kind < kPanelKindCount ? ItemKindNames[kind] : std::string_view();
}

// The ranges include both ends, and the first match wins. Code 100031 lies in 100030 to 100034 and
// gives kind 3, while 100026 falls between two ranges and gives nothing.
std::optional<size_t> PanelKindOfCode(int32_t code) {
    for (const KindCodes& codes : kKindCodes) {
        if (code >= codes.first && code <= codes.last) return codes.kind;
    }
    return std::nullopt;
}

std::optional<int32_t> TakeOffCode(const CPlayerInfo& own, size_t kind) {
    // Nothing and kNoItem differ: nothing means that the row's kind cannot be taken off here,
    // kNoItem that it merely holds no item now, which TakeOff ignores.
    if (kind == kInvisibilityKind || kind == kEventKind || kind >= kPanelKindCount) return std::nullopt;
    return ShownCode(own, kind);
}

bool LosesOnTakeOff(const CPlayerInfo& own, int32_t code) {
    if (code == kNoItem) return false;
    const int32_t doubleCard = own.m_inEffect[BagPosition::DoubleCard];
    // With 100810 as the double card in effect the first half is false, since that code keeps; a
    // double card outside those codes is lost. The anti-kick slot has no such exceptions.
    return (code == doubleCard && !KeepsOnTakeOff(doubleCard)) || code == own.m_inEffect[BagPosition::AntiKick];
}

// The handlers capture the row, not the kind or card, so they stay right when the page or mode
// changes. Meant to run once, as RaiseDrawingDepth adds to the present depth and a second run
// would raise the labels again.
void CEquippedPanel::Bind() {
    for (int row = 0; row < kRows; ++row) {
        const std::string button = Format("ItemEquippedButton%d", row + 1);
        // OnEquippedItemAction plays a sound of its own, which would otherwise be doubled.
        Find<Ctl2D::CCtlButton>(button).Call(&Ctl2D::CCtlButton::EnableClickSound, false);
        // Nothing to take off before the bag list has drawn the rows.
        DisableCtrl(button);
        OnDoubleClick(button, [this, row] { OnEquippedItemAction(row); });
        OnRightDown(button, [this, row] { OpenRadarFromEquipped(row); });
        Find<Ctl2D::CCtlLabel>(Format("ItemEquippedCate%d", row + 1)).SetTextColor(0xFF0B527B);
        RaiseDrawingDepth(*this, Format("ItemEquippedCate%d", row + 1), kLabelDepth);
    }
    for (const char* label : {"ItemEquippedCurrentPage", "ItemEquippedTotalPage"}) {
        Find<Ctl2D::CCtlLabel>(label).SetTextColor(0xFFFFF3F3);
        RaiseDrawingDepth(*this, label, kLabelDepth);
    }
    OnClick("ItemEquippedPageUp", [this] { OnPanelPage(-1); });
    OnClick("ItemEquippedPageDown", [this] { OnPanelPage(1); });
    OnClick("SelMCard", [this] { SetMode(Mode::MotionCards); });
    OnClick("SelPCard", [this] { SetMode(Mode::PCards); });
    OnClick("CloseCard", [this] { OnCloseCard(); });
    for (const char* control : {"MotionCard", "PreCard", "CloseCard"}) HideCtrl(control);
    DisableCtrl("CharBackEquipped");
    DisableCtrl("ListBackEquipped");
    OnDoubleClick("ButtonCharBack", [this] { OnCharBack(); });
    OnDoubleClick("ButtonListBack", [this] { OnListBack(); });
    OnMessage(this, &CEquippedPanel::OnBackgroundCard);

    m_nPage = 1;
    m_nFirstKind = 0;
    Find<Ctl2D::CCtlLabel>("ItemEquippedCurrentPage").SetNumber(m_nPage);
    Find<Ctl2D::CCtlLabel>("ItemEquippedTotalPage").SetNumber(kKindPages);
    for (int row = 0; row < kRows; ++row)
        Find<Ctl2D::CCtlLabel>(Format("ItemEquippedCate%d", row + 1)).SetText(PanelKindName(row));
}

void CEquippedPanel::OnCharBack() {
    const CPlayerInfo* own = OwnPlayer();
    if (own && own->m_inEffect.Has(BagPosition::CharacterBackground))
        Send(UseItemReq{own->m_inEffect[BagPosition::CharacterBackground]});
}

void CEquippedPanel::OnListBack() {
    const CPlayerInfo* own = OwnPlayer();
    if (!own || !own->m_inEffect.Has(BagPosition::ListBackground)) return;
    Send(UseItemReq{own->m_inEffect[BagPosition::ListBackground]});
    LockBag();
}

void CEquippedPanel::OnBackgroundCard(const BackgroundCardAck& ack) {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    // Both -1 and 0 stand for no card, so they clear the slot and are not stored in it.
    if (ack.code == -1 || ack.code == 0) own->m_inEffect.Clear(BagPosition::BackgroundCard);
    else own->m_inEffect[BagPosition::BackgroundCard] = ack.code;
}

// Check the mode before calling: for Mode::Kinds this still returns the motion cards.
const std::vector<CBagItem>& CEquippedPanel::Cards() const {
    return m_mode == Mode::PCards ? m_session.lists.pCards : m_session.lists.motionCards;
}

int CEquippedPanel::CardPageCount() const {
    const auto count = static_cast<int>(Cards().size());
    // An empty list still has one page. Eight cards give 1, nine give (9 - 1) / 8 + 1 = 2.
    return count <= kRows ? 1 : (count - 1) / kRows + 1;
}

// Every mode starts on its first page. m_mode has to be set before CardPageCount is called, which
// picks its list by it.
void CEquippedPanel::SetMode(Mode mode) {
    m_mode = mode;
    ShowCtrl("MotionCard", mode == Mode::MotionCards);
    ShowCtrl("PreCard", mode == Mode::PCards);
    ShowCtrl("CloseCard", mode != Mode::Kinds);
    m_nPage = 1;
    m_nFirstKind = 0;
    m_nFirstCard = 0;
    Find<Ctl2D::CCtlLabel>("ItemEquippedCurrentPage").SetNumber(1);
    Find<Ctl2D::CCtlLabel>("ItemEquippedTotalPage").SetNumber(mode == Mode::Kinds ? kKindPages : CardPageCount());
    Redraw();
}

// m_nFirstKind is left alone, so a player already among the kinds keeps the page: first kind 8
// gives 8 / 8 + 1 = 2. After SetMode it is 0, which gives page 1.
void CEquippedPanel::LeaveCards() {
    for (const char* control : {"MotionCard", "PreCard", "CloseCard"}) HideCtrl(control);
    m_mode = Mode::Kinds;
    // The cards' pages have left the page number, which then named another page than the kinds shown.
    m_nPage = m_nFirstKind / kRows + 1;
    Find<Ctl2D::CCtlLabel>("ItemEquippedCurrentPage").SetNumber(m_nPage);
    Find<Ctl2D::CCtlLabel>("ItemEquippedTotalPage").SetNumber(kKindPages);
}

void CEquippedPanel::OnCloseCard() {
    LeaveCards();
    Redraw();
}

// The two card branches redraw through SetMode but the last one does not, so the caller has to
// call Redraw for the kinds to appear.
void CEquippedPanel::ShowModeOf(int16_t position) {
    const auto at = static_cast<BagPosition>(position);
    const auto holds = [at](std::span<const BagPosition> positions) { return std::ranges::count(positions, at) != 0; };
    if (holds(MotionCardPositions())) return SetMode(Mode::MotionCards);
    if (holds(PCardPositions())) return SetMode(Mode::PCards);
    LeaveCards();
}

void CEquippedPanel::Redraw() {
    if (!OwnPlayer()) return;
    // Has to come first: it empties and disables all rows, so that the drawing after it need only
    // fill and enable those with something to show.
    DrawCommon();
    if (m_mode == Mode::Kinds) return ShowKindPage();
    // A new bag list may hold more or fewer cards.
    Find<Ctl2D::CCtlLabel>("ItemEquippedTotalPage").SetNumber(CardPageCount());
    DrawCards(Cards(), m_nFirstCard, m_mode == Mode::PCards);
}

void CEquippedPanel::DrawCommon() {
    for (int row = 0; row < kRows; ++row) {
        DisableCtrl(Format("ItemEquippedButton%d", row + 1));
        ClearItemView(RowView(*this, row));
        Find<Ctl2D::CCtlLabel>(Format("ItemEquippedCate%d", row + 1)).SetText("");
    }
    const CPlayerInfo& own = *OwnPlayer();
    const auto showBackground = [&](BagPosition position, const char* picture, const char* button, const char* folder) {
        const bool shown = own.m_inEffect.Has(position);
        if (shown) Find(picture).SetPicture(Format("%s%s", folder, ItemPicture(own.m_inEffect[position])));
        ShowCtrl(picture, shown);
        EnableCtrl(button, shown);
    };
    showBackground(BagPosition::CharacterBackground, "CharBackEquipped", "ButtonCharBack", "Item2D_Pack\\");
    showBackground(BagPosition::ListBackground, "ListBackEquipped", "ButtonListBack", "Item2D_PackUse\\");
}

void CEquippedPanel::ShowKindPage() {
    const CPlayerInfo& own = *OwnPlayer();
    for (int row = 0; row < kRows; ++row) {
        const auto kind = static_cast<size_t>(m_nFirstKind + row);
        // The pages have room for more rows than there may be kinds; rows past the last kind stay
        // empty and disabled.
        if (kind >= kPanelKindCount) break;
        Find<Ctl2D::CCtlLabel>(Format("ItemEquippedCate%d", row + 1)).SetText(PanelKindName(kind));
        const int32_t code = ShownCode(own, kind);
        const RowLook look = LookOfKind(kind);
        // The event row is live even without an item.
        if (code == kNoItem && look != RowLook::EventCloseUp) continue;
        ShowPanelItem(RowView(*this, row), code,
                      look == RowLook::Picture ? PanelLook::Picture
                      : look == RowLook::Fresh ? PanelLook::Fresh
                                               : PanelLook::CloseUp,
                      own.IsMale());
        EnableCtrl(Format("ItemEquippedButton%d", row + 1));
    }
}

void CEquippedPanel::DrawCards(const std::vector<CBagItem>& cards, int firstRow, bool pCards) {
    const bool male = OwnPlayer()->IsMale();
    for (int row = 0; row < kRows && firstRow + row < std::ssize(cards); ++row) {
        const int32_t code = cards[static_cast<size_t>(firstRow + row)].code;
        // The row is left blank and the later cards do not move up, so that m_nFirstCard + row
        // still names the same card in OnEquippedItemAction.
        if (code == kNoItem) continue;
        // Among the P cards, the expression card and codes from 100000 to 399999 are drawn as
        // close-ups and the rest as meshes. Motion cards are never meshes.
        const bool mesh = pCards && code != ItemCode::kExpressionCard && (code < 100000 || code > 399999);
        ShowPanelItem(RowView(*this, row), code, mesh ? PanelLook::Mesh : PanelLook::CloseUp, male);
        EnableCtrl(Format("ItemEquippedButton%d", row + 1));
    }
}

void CEquippedPanel::OnPanelPage(int step) {
    if (m_mode == Mode::Kinds) {
        // Kind pages wrap round, while card pages stop at either end. Back from page 1 gives (1 -
        // 1 - 1 + 5) % 5 + 1 = 5; adding kKindPages keeps the remainder from going negative.
        m_nPage = (m_nPage - 1 + step + kKindPages) % kKindPages + 1;
        m_nFirstKind = (m_nPage - 1) * kRows;
    } else {
        if (Cards().empty()) return;
        const int page = m_nPage + step;
        if (page < 1 || page > CardPageCount()) return;
        m_nPage = page;
        m_nFirstCard = (page - 1) * kRows;
    }
    Find<Ctl2D::CCtlLabel>("ItemEquippedCurrentPage").SetNumber(m_nPage);
    Redraw();
}

void CEquippedPanel::BringToPageOf(int32_t code) {
    // A code in none of the ranges counts as kind 0 and so turns to the first page.
    const size_t kind = PanelKindOfCode(code).value_or(0);
    if (kind >= kPanelKindCount || m_mode != Mode::Kinds) return;
    // Integer division rounds down to the first kind of the page: kind 10 gives 10 / 8 * 8 = 8,
    // which is page 2. The rows themselves wait for the caller's Redraw.
    m_nFirstKind = static_cast<int>(kind) / kRows * kRows;
    m_nPage = m_nFirstKind / kRows + 1;
    Find<Ctl2D::CCtlLabel>("ItemEquippedCurrentPage").SetNumber(m_nPage);
}

void CEquippedPanel::OnEquippedItemAction(int row) {
    PlaySE(kClickSound);
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    if (m_mode != Mode::Kinds) {
        const std::vector<CBagItem>& cards = Cards();
        const int index = m_nFirstCard + row;
        if (index >= std::ssize(cards)) return;
        const CBagItem& card = cards[static_cast<size_t>(index)];
        // The request carries only the code, so the slot is noted in the shared session before it
        // is sent.
        m_session.positionInUse = card.slot;
        return TakeOff(card.code);
    }
    const auto kind = static_cast<size_t>(m_nFirstKind + row);
    // Has to precede TakeOffCode, which would return the title card's code and have it taken off
    // instead of opening the window.
    if (kind == kTitleKind) {
        if (m_openTitles) m_openTitles(own->m_inEffect[BagPosition::TitleCard]);
        return;
    }
    // Rows without a slot of their own have nothing to take off.
    if (const std::optional<int32_t> code = TakeOffCode(*own, kind)) TakeOff(*code);
}

// For an item that would be lost, neither the request nor the lock happens until the player
// agrees, so declining leaves no lock to undo.
void CEquippedPanel::TakeOff(int32_t code) {
    const CPlayerInfo* own = OwnPlayer();
    if (!own || code == kNoItem) return;
    if (!LosesOnTakeOff(*own, code)) {
        Send(UseItemReq{code});
        return LockBag();
    }
    // LosesOnTakeOff was true, so a code that is not the anti-kick card must be the double card.
    const bool antiKick = code == own->m_inEffect[BagPosition::AntiKick];
    Ask(antiKick ? "防踢卡取下后即消失，是否确定取下防踢卡？" : "经验翻倍卡取下后即消失，是否确定取下经验翻倍卡？",
        [this, code] { OnTakeOffConfirmed(code); });
}

void CEquippedPanel::OnTakeOffConfirmed(int32_t code) {
    Send(UseItemReq{code});
    LockBag();
}

void CEquippedPanel::OpenRadarFromEquipped(int row) {
    // Only the second row of the first kind page passes, as 0 + 1 is the radar's kind. In the card
    // modes the same row holds a card, hence the test of the mode.
    if (m_mode == Mode::Kinds && static_cast<size_t>(m_nFirstKind + row) == kRadarKind && m_openRadar) m_openRadar();
}
