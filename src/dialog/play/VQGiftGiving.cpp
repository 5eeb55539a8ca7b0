/*
 * Lets the player give festival gifts from the result rows and ends the giving with a countdown.
 * Load hides the controls, binds the clicks and, in a festival, sets the counter; AddRow then
 * opens a button on a row that may receive something. Update, called once a frame, first removes
 * buttons whose gift has run out and then moves the countdown on. A click leads to GiveRedBag or
 * GiveFlowers, which send the request and lower the own item count at once, and Update goes by
 * that count in the next frame. An empty m_counter means that no giving is under way.
 */
#include "dialog/play/VQGiftGiving.h"

#include "2DControl/ItemView.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"
#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/KeySeq.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

// The %d is the row number from 1, so row 3 has redbaoS3; the same strings serve OnClickEach and
// Format.
constexpr const char* kRedBagButton = "redbaoS%d";
constexpr const char* kBigRedBagButton = "redbaoB%d";
constexpr const char* kRoseButton = "GiftRose%d";
constexpr const char* kChocolateButton = "GiftChocolate%d";
constexpr const char* kButtons[] = {kRedBagButton, kBigRedBagButton, kRoseButton, kChocolateButton};
/// What the own player has to give, of which at most one shows.
constexpr const char* kOwnNotices[] = {"EquippedRedBag",        "HadRedBagNotice",       "RedBagNum",
                                       "FatRedBagNum",          "HadFatRedBagNotice",    "NotHadRedBagNotice",
                                       "ValentineNoticeNoGift", "ValentineNoticeHadGift"};

void ShowButton(const CUiScope& dialog, const char* format, int number, bool shown) {
    dialog.Find(Format(format, number)).SetActive(shown);
}

void ShowCount(const CUiScope& dialog, std::string_view label, int32_t count) {
    dialog.Find<CCtlLabel>(label).With([count](CCtlLabel& number) { number.SetTextF("%d", count); });
}

}  // namespace

void CVQGiftGiving::Load() {
    for (int number = 1; number <= kRows; ++number) {
        for (const char* button : kButtons) ShowButton(m_dialog, button, number, false);
    }
    for (const char* notice : kOwnNotices) m_dialog.HideCtrl(notice);
    m_dialog.HideCtrlRange("counter", 0, kCountdownFrom);
    m_dialog.OnClickEach(
        kRedBagButton, kRows, [this](int row) { GiveRedBag(ItemCode::kRedBag, row); }, 1);
    m_dialog.OnClickEach(
        kBigRedBagButton, kRows, [this](int row) { GiveRedBag(ItemCode::kBigRedBag, row); }, 1);
    m_dialog.OnClickEach(
        kRoseButton, kRows, [this](int row) { GiveFlowers(row); }, 1);
    m_dialog.OnClickEach(
        kChocolateButton, kRows, [this](int row) { GiveFlowers(row); }, 1);
    // Without a festival m_counter stays empty, so Update never counts and EndGiving is never
    // reached.
    if (m_festival == VQFestivalKind::None) return m_dialog.HideCtrl("timer");

    m_counter = kCountdownFrom;
    m_dialog.ShowCtrl(Format("counter%d", kCountdownFrom));
    const CPlayerInfo* own = OwnPlayer();
    if (m_festival == VQFestivalKind::Lovers) {
        const bool left = own && own->GetItemCount(own->FlowerGiftCode()) > 0;
        m_dialog.ShowCtrl(left ? "ValentineNoticeHadGift" : "ValentineNoticeNoGift");
        return;
    }
    const int32_t bag = own ? own->m_nRedBagInEffect : kNoItem;
    // A missing own player counts as kNoItem and leaves here, so below this line own is not null.
    if (bag != ItemCode::kRedBag && bag != ItemCode::kBigRedBag) return m_dialog.ShowCtrl("NotHadRedBagNotice");
    const bool big = bag == ItemCode::kBigRedBag;
    m_dialog.Find("EquippedRedBag").SetVisible(true).With([&](CCtlBase& view) {
        if (auto* item = dynamic_cast<IItemView*>(&view)) item->ShowItem(bag, own->IsMale());
    });
    m_dialog.ShowCtrl(big ? "HadFatRedBagNotice" : "HadRedBagNotice");
    m_dialog.ShowCtrl(big ? "FatRedBagNum" : "RedBagNum");
    ShowCount(m_dialog, big ? "FatRedBagNum" : "RedBagNum", own->GetItemCount(bag));
}

void CVQGiftGiving::AddRow(int number, const CPlayerInfo* player, bool own, bool ranked) {
    const CPlayerInfo* self = OwnPlayer();
    // Only another player who was ranked can be given anything, and a spectator gives nothing.
    if (m_bSpectator || own || !ranked || !self || number < 1 || number > kRows) return;
    // m_nRedBagInEffect holds one item code, so a row shows at most one of the two buttons, and
    // none when another item is in effect.
    if (m_festival == VQFestivalKind::RedBags) {
        ShowButton(m_dialog, kRedBagButton, number, self->m_nRedBagInEffect == ItemCode::kRedBag);
        ShowButton(m_dialog, kBigRedBagButton, number, self->m_nRedBagInEffect == ItemCode::kBigRedBag);
    } else if (m_festival == VQFestivalKind::Lovers && player && self->GetItemCount(self->FlowerGiftCode()) > 0 &&
               player->IsMale() != self->IsMale()) {
        ShowButton(m_dialog, self->IsMale() ? kRoseButton : kChocolateButton, number, true);
    }
}

void CVQGiftGiving::Update(bool revealed) {
    // This runs before the counter is looked at, so spent buttons go also before the first row is
    // revealed and after the giving is over.
    HideSpentButtons();
    if (!m_counter || !revealed) return;
    const ILocalTime& clock = LocalTime();
    if (!m_stamp) m_stamp = clock.Now();
    if (!clock.CheckElapsed(*m_stamp, kCountdownStepMs, true)) return;
    m_dialog.HideCtrl(Format("counter%d", *m_counter));
    // Zero stays up for a whole step of its own: from 7 the counter needs seven steps to reach 0,
    // and the eighth ends the giving.
    if (*m_counter == 0) return EndGiving();
    m_dialog.ShowCtrl(Format("counter%d", --*m_counter));
}

void CVQGiftGiving::HideSpentButtons() const {
    const CPlayerInfo* own = OwnPlayer();
    if (!own || m_festival == VQFestivalKind::None) return;
    const auto hideAll = [this](const char* format) {
        for (int number = 1; number <= kRows; ++number) ShowButton(m_dialog, format, number, false);
    };
    if (m_festival == VQFestivalKind::RedBags) {
        // GiveRedBag lowers this count itself, so after the last bag the buttons of all rows go
        // without waiting for an answer.
        if (own->GetItemCount(ItemCode::kRedBag) <= 0) hideAll(kRedBagButton);
        if (own->GetItemCount(ItemCode::kBigRedBag) <= 0) hideAll(kBigRedBagButton);
    } else if (own->GetItemCount(own->FlowerGiftCode()) <= 0) {
        hideAll(kRoseButton);
        hideAll(kChocolateButton);
    }
}

void CVQGiftGiving::EndGiving() {
    // With the counter empty Update returns early from now on, which keeps the closing request
    // from being sent twice.
    m_counter.reset();
    m_dialog.HideCtrl("timer");
    for (int number = 1; number <= kRows; ++number) {
        for (const char* button : kButtons) m_dialog.DisableCtrl(Format(button, number));
    }
    if (m_festival == VQFestivalKind::RedBags) Send(RedBagGivingOverReq{});
    else Send(FlowerGivingOverReq{});
}

void CVQGiftGiving::GiveRedBag(int32_t item, int number) {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    ShowButton(m_dialog, item == ItemCode::kRedBag ? kRedBagButton : kBigRedBagButton, number, false);
    // The request names the receiver by the text of the row's nick label, so whatever that label
    // shows is the name that is sent.
    const std::string receiver = m_dialog.Find<CCtlLabel>(Format("nick%d", number)).GetText();
    Send(RedBagGiftReq{.item = item, .receiver = receiver});
    own->AddItemCount(item, -1);
    ShowCount(m_dialog, item == ItemCode::kRedBag ? "RedBagNum" : "FatRedBagNum", own->GetItemCount(item));
}

void CVQGiftGiving::GiveFlowers(int number) {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    ShowButton(m_dialog, own->IsMale() ? kRoseButton : kChocolateButton, number, false);
    const std::string receiver = m_dialog.Find<CCtlLabel>(Format("nick%d", number)).GetText();
    Send(FlowerGiftReq{.item = own->FlowerGiftCode(), .receiver = receiver});
    own->AddItemCount(own->FlowerGiftCode(), -1);
}
