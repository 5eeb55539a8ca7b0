/*
 * Lists the titles of one card and sends the player's choice. Open stores the card and the number
 * of unlocked rows, and OnChooseTitle relies on both later. The title itself changes only when the
 * server's answer reaches OnTitleChanged.
 */
#include "dialog/item/TitleWindow.h"

#include "2DControl/controls/CtlReportList.h"
#include "data/item/TitleCards.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/item/BagSession.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "net/msg/RoomGame.h"
#include "system/InstanceMgr.h"

namespace {

constexpr Color kLockedRow = 0xFF808080;

}  // namespace

void CTitleWindow::Bind() {
    OnClick("ChooseChenghao", [this] { OnChooseTitle(); });
    OnClick("CloseChenghao", [this] { OnCloseTitle(); });
    Listen(Find<Ctl2D::CCtlStatic>("WinChooseChenghao"), &Ctl2D::CCtlBase::OnGroupClick,
           [this](Ctl2D::CCtlBase* pressed) { OnTitleWindowPress(pressed); });
    OnMessage(this, &CTitleWindow::OnTitleChanged);
}

void CTitleWindow::OnTitleChanged(const OwnTitleAck& ack) {
    if (ack.result != 0) return;
    if (CPlayerInfo* own = OwnPlayer()) own->m_byTitle = ack.title;
    Send(OwnRecordReq{});
    Send(BagListReq{});
}

// All checks come before the members are set, so a refused card leaves the previous state alone.
// Unlocked rows are the first ones: with 2 of 5 unlocked, rows 0 and 1 get data 1, and rows 2 to 4
// get data 0 and turn grey.
void CTitleWindow::Open(int32_t card) {
    const CPlayerInfo* own = OwnPlayer();
    const TitleCard* titles = FindTitleCard(card);
    if (!own || !titles) return;
    const size_t unlocked = UnlockedTitleRows(*titles, *own);
    if (card == TitleCode::kPuzzles && unlocked < 1) return;
    m_nCard = card;
    m_nUnlocked = unlocked;
    OpenOverBag(*this, "WinChooseChenghao");
    auto* list = Find<Ctl2D::CCtlReportList>("ChooseChenghaolist").Get();
    if (!list) return;
    list->DeleteAllItems();
    for (size_t row = 0; row < titles->rows.size(); ++row) {
        const int at = list->InsertItem(titles->rows[row].name);
        list->SetItemTag(at, titles->rows[row].condition);
        list->SetItemData(at, row < unlocked ? 1 : 0);
        if (row >= unlocked) list->SetCellColor(at, 0, kLockedRow);
    }
    list->UpdateScrollBar();
}

// A press on anything but the window itself turns wheel scrolling off again.
void CTitleWindow::OnTitleWindowPress(Ctl2D::CCtlBase* pressed) {
    const auto window = Find<Ctl2D::CCtlStatic>("WinChooseChenghao");
    window.Call(&Ctl2D::CCtlStatic::EnableWheelScroll, pressed == window.Get());
}

void CTitleWindow::OnCloseTitle() {
    CloseOverBag(*this, "WinChooseChenghao");
}

// Only unlocked rows are searched. Row 0, a locked row and no selection all send the card without
// a row; selecting unlocked row 2 sends 2.
void CTitleWindow::OnChooseTitle() {
    auto* list = Find<Ctl2D::CCtlReportList>("ChooseChenghaolist").Get();
    std::optional<uint8_t> row;
    for (size_t at = 0; list && at < m_nUnlocked; ++at) {
        if (!list->IsItemSelected(static_cast<int>(at))) continue;
        if (at > 0) row = static_cast<uint8_t>(at);
        break;
    }
    Send(TitleChoiceReq{m_nCard, row});
    OnCloseTitle();
}
