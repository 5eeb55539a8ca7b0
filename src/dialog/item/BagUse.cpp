/*
 * Turns a double click on a bag item into one action chosen by the item's code. A certificate that
 * would replace another is confirmed first; anything else goes straight to UseBagItem, which tries
 * its rules in a fixed order and sends an ordinary use request when none applies. That request
 * stores the code and position in the session and locks the bag, and the result handlers read both
 * when the answer comes. Windows are opened through callbacks, and one that is not set is skipped.
 */
#include "dialog/item/BagUse.h"

#include <algorithm>

#include "base/Format.h"
#include "data/item/ItemGradeTable.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/item/BagPages.h"
#include "dialog/item/EquippedPanel.h"
#include "platform/Desktop.h"
#include "platform/PlatformIni.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kUseSound = 232;
constexpr int32_t kEventGiftItem = 101115;
constexpr int32_t kPrizeExchangeItem = 101256;
constexpr int32_t kLuckyBag = 100970;
constexpr int32_t kTradeInCard = 101035;
constexpr int32_t kFirstFruit = 202093, kLastFruit = 202096;

constexpr int32_t kCertificates[] = {101271, 101272, 101295, 101296, 101297, 101298, 101299, 101300,
                                     101301, 101302, 101303, 101304, 101315, 101316, 101318, 101319};
constexpr int32_t kBanners[] = {100050, 100051, 100500, 100501, 100502, 100887, 100888, 100999, 101041, 101046, 101175};
constexpr int32_t kTitleCards[] = {100935, 100936, 100937, 100938, 100942, 100943, 100958, 100959};

template <size_t N>
bool IsOneOf(const int32_t (&codes)[N], int32_t code) {
    return std::ranges::count(codes, code) != 0;
}

}  // namespace

void CBagUse::Bind() {
    // Controls are numbered from 1 and page positions from 0: CabinetButton1 passes 0.
    for (int slot = 1; slot <= BagLists::kPageSize; ++slot)
        OnDoubleClick(Format("CabinetButton%d", slot), [this, slot] { OnItemDoubleClick(slot - 1); });
    BindResults();
}

void CBagUse::OnItemDoubleClick(int slot) {
    // With a page that begins at 8, position 3 is entry 11 of the list; an empty position yields
    // null.
    const CBagItem* item = m_session.lists.At(m_session.firstIndex + slot);
    if (!item) return;
    const bool replacesCertificate =
        IsOneOf(kCertificates, item->code) && item->code != CPlayerInfoMgr::Get().m_nItemInUse;
    if (!replacesCertificate) return UseBagItem(*item);
    // Kept as a copy, since the list entry may be gone by the time the player answers.
    m_certificate = *item;
    Ask(MessageKind::OkCancel, "会替换当前情侣登记证，是否替换", [this] { OnCertificateReplaceConfirmed(); });
}

void CBagUse::OnCertificateReplaceConfirmed() {
    // A list that came while the question was open may have moved the certificate, or taken it.
    const std::vector<CBagItem>& page = m_session.lists.page;
    // Slot and code must both match, so a different item that has moved into the slot is not used
    // by mistake.
    const auto certificate = std::ranges::find_if(page, [this](const CBagItem& item) {
        return item.slot == m_certificate.slot && item.code == m_certificate.code;
    });
    if (certificate == page.end()) return;
    UseBagItem(*certificate);
    if (m_closeForCertificate) m_closeForCertificate();
}

// The order of the rules matters, as the first match usually ends the method. Only the ordinary
// use at the end locks the bag.
void CBagUse::UseBagItem(const CBagItem& entry) {
    // What it opens or sends may change the lists.
    const CBagItem item = entry;
    const int32_t code = item.code;
    DisableCtrl("DeleteItem");
    PlaySE(kUseSound);
    // This does not end the method; the same item still passes through the rules below.
    if (code == kEventGiftItem) Send(EventGiftReq{});
    // Both ends belong to the range. These items get the sound and the disabled delete button, and
    // nothing is sent for them.
    if (code >= 300000 && code <= 400000) return;
    if (code == kLuckyBag) {
        if (m_openLuckyBag) m_openLuckyBag();
        return;
    }
    if (OpenWindowFor(item)) return;

    const CPlayerInfo* own = OwnPlayer();
    if (CItemGradeTable(own, code).GetLevel() >= 1) {
        if (m_openTitles) m_openTitles(code);
    } else if (own && LosesOnTakeOff(*own, code)) {
        // The code is stored before the panel is asked to take the item off; the position is left
        // as it was.
        m_session.codeInUse = code;
        m_panel.TakeOff(code);
    } else if (code == kPrizeExchangeItem) {
        Send(PrizeExchangeReq{});
    } else {
        Send(UseItemReq{code});
        // The answer is interpreted by these two values, so they have to stay unchanged until it
        // arrives; the lock keeps the player from starting another use meanwhile.
        m_session.codeInUse = code;
        m_session.positionInUse = item.slot;
        LockBag();
    }
    // Runs in addition to the branch taken above. The level counts from 1: fruit 202095 gives
    // level 3.
    if (code >= kFirstFruit && code <= kLastFruit && m_openLottery) m_openLottery(code, code - kFirstFruit + 1);
}

// A true result means the item is dealt with, even if its callback is not set. Title cards, the
// trade-in card and event pages return early and keep the selection; banners and invitations fall
// through to the clearing at the end.
bool CBagUse::OpenWindowFor(const CBagItem& item) {
    const int32_t code = item.code;
    if (IsOneOf(kBanners, code)) {
        if (m_openBanner) m_openBanner(code);
    } else if (code == BagLists::kWeddingCard || code == BagLists::kBirthdayCard) {
        if (m_openInvitation) m_openInvitation(code);
    } else if (IsOneOf(kTitleCards, code)) {
        if (m_openTitles) m_openTitles(code);
        return true;
    } else if (code == kTradeInCard) {
        if (m_openConversion) m_openConversion();
        return true;
    } else if (code == 101240) {
        OpenEventPage("web.vote_event_page");
        return true;
    } else if (code == 101288 || code == 101289) {
        OpenEventPage("web.payment_event_page");
        return true;
    } else {
        return false;
    }
    // The banner's and the invitation's windows leave nothing selected.
    m_pages.ClearSelection();
    m_pages.ClearItemDetails();
    return true;
}

void CBagUse::OpenEventPage(std::string_view setting) {
    const std::string page = PlatformIni::Text(setting);
    // A missing setting and a page that fails to open are told alike.
    if (page.empty() || OpenLink(page).Failed()) Notice("活动页面暂未开放");
}
