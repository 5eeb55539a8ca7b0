/*
 * Fills the gift views with the items that the server's reply lists, in the version for the
 * player's gender. Load fixes the gender, binds the hover handlers and sends the request; OnGifts
 * stores both sets of codes and fills the views through ShownCode. Hovering uses the same stored
 * codes to decide whether a view turns.
 */
#include "dialog/angel/AngelGiftDlg.h"

#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kTurnMs = 10;

std::string ViewName(size_t slot) {
    return Format("Avatar%d", slot);
}
std::string ButtonName(size_t slot) {
    return Format("AvatarButton%d", slot);
}

}  // namespace

CAngelGiftDlg::CAngelGiftDlg()
    : CDlgBase({.layout = "angel\\AngelGift.xml", .effects = DlgEffect::All, .closeOnEscape = true}) {}

void CAngelGiftDlg::Load() {
    const CPlayerInfo* own = OwnPlayer();
    // Without an own player this is false, and the codes for the other gender are shown.
    m_bMale = own && own->IsMale();
    OnClick("GiftOK", [this] { Close(); });
    for (size_t slot = 0; slot < kAngelGiftCount; ++slot)
        OnHover(ButtonName(slot), [this, slot](bool entered) { OnGiftHover(slot, entered); });
    OnMessage(this, &CAngelGiftDlg::OnGifts);
    Send(AngelGiftsReq{});
}

void CAngelGiftDlg::OnShow() {
    for (size_t slot = 0; slot < kAngelGiftCount; ++slot) ShowCtrl(ViewName(slot));
}

void CAngelGiftDlg::OnHide() {
    for (size_t slot = 0; slot < kAngelGiftCount; ++slot) HideCtrl(ViewName(slot));
}

int32_t CAngelGiftDlg::ShownCode(size_t slot) const {
    return m_bMale ? m_nGiftCodeA[slot] : m_nGiftCodeB[slot];
}

void CAngelGiftDlg::OnGifts(const AngelGiftsAck& ack) {
    for (size_t slot = 0; slot < kAngelGiftCount; ++slot) {
        m_nGiftCodeA[slot] = ack.gifts[slot].male;
        m_nGiftCodeB[slot] = ack.gifts[slot].female;
        const CItemInfoMgr* catalogue = CItemInfoMgr::TryGet();
        // A code the catalogue does not know, or no catalogue at all, leaves the name empty: the
        // tip is switched off, yet the item is still shown below.
        const CItemInfo* item = catalogue ? catalogue->FindItemByCode(ShownCode(slot)) : nullptr;
        const std::string name = item ? item->name : std::string();
        Find(ButtonName(slot)).SetTipText(name).With([&](CCtlBase& button) { button.ShowTip(!name.empty()); });
    }
    for (size_t slot = 0; slot < kAngelGiftCount; ++slot)
        Find<CCtlAvtShow>(ViewName(slot)).Call(&CCtlAvtShow::ShowItem, ShownCode(slot), m_bMale);
}

void CAngelGiftDlg::OnGiftHover(size_t slot, bool entered) {
    Find<CCtlAvtShow>(ViewName(slot)).With([&](CCtlAvtShow& view) {
        CCtlAvtShow::Orbit orbit = view.GetOrbit();
        // Leaving takes back what entering added, so the zoom returns to its start only while the
        // two events come in pairs.
        orbit.zoom += entered ? kHoverGrowth : -kHoverGrowth;
        if (entered) {
            // Code 99999 still turns; 100000 stays flat and only grows.
            if (ShownCode(slot) < kFirstFlatCode) view.StartAutoRotate(kTurnMs);
        } else {
            orbit.yaw = 0;
            view.StopAutoRotate();
        }
        view.SetOrbit(orbit);
    });
}
