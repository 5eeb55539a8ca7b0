/*
 * Lists the clothes lying in the wardrobe and exchanges a chosen one for a voucher. Opening
 * requests the item list, whose parts are gathered in m_clothes; a scrolling window of kRows rows
 * shows a section of it. The first row and the selection are both indexes into that list, so
 * scrolling drops the selection. A conversion is confirmed by the player, sent by item code, and
 * closes the window only when the server reports success.
 */
#include "dialog/item/ClothesConversion.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/Renewal.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

namespace {

// The slot value by which OnClothes picks the entries it keeps; those with any other slot are left
// out.
constexpr int16_t kInWardrobe = -1;
// Name patterns of the marks on a row, filled with the row number so that all can be hidden in one
// loop.
constexpr const char* kMarks[] = {"AvatarEquipFlagBack%d", "AvatarEquipFlag%d", "AvatarExpireFlag%d",
                                  "AvatarExpireText%d"};

// Decides between the gold and the silver voucher in the question. The word takes four bytes in
// GBK, so a shorter text cannot contain it.
bool IsPermanent(const CBagItem& item) {
    return item.expiry.size() >= 4 && Gbk::Contains(item.expiry, "永久");
}

// Gives an empty view for a result that has no row.
std::string_view ConversionResult(int32_t result) {
    constexpr std::pair<int32_t, std::string_view> kTexts[] = {{0, "转化成功，获得Tarvio抵用券，请去道具包查收"},
                                                               {-1, "没有这样的衣服"},
                                                               {-2, "不是衣服"},
                                                               {-3, "不是M币衣服"},
                                                               {-4, "物品已经过期"},
                                                               {-5, "物品正在使用，无法分解"},
                                                               {-6, "没有以旧换新卡"}};
    for (const auto& [code, text] : kTexts) {
        if (code == result) return text;
    }
    return {};
}

}  // namespace

void CClothesConversion::Bind() {
    for (int row = 0; row < kRows; ++row) OnClick(Format("AvatarCabinetButton%d", row), [this, row] { Select(row); });
    OnClick("AvatarChangeOk", [this] { OnConvert(); });
    OnClick("AvatarChangeEsc", [this] { CloseWindow(false); });
    OnClick("AvatarBagClose", [this] { CloseWindow(false); });
    Listen(Find<Ctl2D::CCtlScrollBar>("AvatarBagScroll"), &Ctl2D::CCtlScrollBar::OnPosChanged,
           [this](Ctl2D::CCtlBase*, int position) {
               // Rows are cleared before the first row moves, because the checked button and the
               // selection belong to the old section.
               ClearRows();
               // Becomes an index into the list, so it must not be negative.
               m_nFirstRow = std::max(position, 0);
               if (m_nFirstRow < std::ssize(m_clothes)) ShowPage();
           });
    OnMessage(this, &CClothesConversion::OnClothes);
    OnMessage(this, &CClothesConversion::OnResult);
    DisableCtrl("AvatarChangeOk");
    ClearRows();
}

// The rows are not filled here but when the list arrives, which is drawn only while this window is
// enabled.
void CClothesConversion::Open() {
    Send(ItemListReq{0});
    HideCtrl("WinItemMain");
    Find("WinAvatarBag").SetActive(true);
}

void CClothesConversion::OnClothes(const ItemListAck& ack) {
    // Further parts are the bag manager's to ask for.
    if (ack.first) m_clothes.clear();
    for (const CBagItem& item : ack.items) {
        if (item.slot == kInWardrobe) m_clothes.push_back(item);
    }
    // Clothes are gathered even while the window is closed; only the drawing is left out.
    if (!Find("WinAvatarBag").IsEnabled() || m_nFirstRow >= std::ssize(m_clothes)) return;
    auto* scroll = Find<Ctl2D::CCtlScrollBar>("AvatarBagScroll").Get();
    const int count = static_cast<int>(m_clothes.size());
    // Everything fits without scrolling, so the view goes back to the top.
    if (count < kRows + 1) {
        m_nFirstRow = 0;
        if (scroll) scroll->SetRange(0, 0);
    } else if (scroll) {
        scroll->SetRange(0, count - kRows);
        // The last position still fills all rows. With three more clothes than rows the range is 0
        // to 3, and an old first row of 5 becomes 3.
        m_nFirstRow = std::clamp(m_nFirstRow, 0, count - kRows);
        scroll->SetPos(m_nFirstRow);
    }
    ShowPage();
}

// Works in two passes: the first empties and disables every row, the second fills as many as the
// list has from the first row on. Rows past the end of the list therefore stay blank and cannot be
// clicked.
void CClothesConversion::ShowPage() {
    // Held for the whole method, so that the pack is open while the views load their clothes.
    const CPackScope pack(AvatarPack::kPlayers);
    // Without an own player record the clothes are shown in the female form.
    const bool male = OwnPlayer() && OwnPlayer()->IsMale();
    for (int row = 0; row < kRows; ++row) {
        if (auto* view = Find<Ctl2D::CCtlAvtShow>(Format("AvatarCabinetWear%d", row)).Get()) view->Clear();
        DisableCtrl(Format("AvatarCabinetButton%d", row));
        for (const char* mark : kMarks) HideCtrl(Format(mark, row));
    }
    for (int row = 0; row < kRows && m_nFirstRow + row < std::ssize(m_clothes); ++row) {
        const CBagItem& item = m_clothes[static_cast<size_t>(m_nFirstRow + row)];
        // An entry without an item still takes up its row, so that a row's number plus the first
        // row remains the right index for Select.
        if (item.code == kNoItem) continue;
        const std::string button = Format("AvatarCabinetButton%d", row);
        EnableCtrl(button);
        if (auto* view = Find<Ctl2D::CCtlAvtShow>(Format("AvatarCabinetWear%d", row)).Get())
            view->ShowItem(item.code, male);
        std::string tip = std::string(CurrencyTag(item.priceKind)) + item.name;
        // A counted item shows its number after the name, such as X3; for others the count is a
        // marker and not an amount.
        if (item.count != CBagItem::kNotCounted) tip += Format("X%d", item.count);
        tip += Format("\r\n等级限制：%d级\r\n到期时间：", item.levelLimit) + item.expiry;
        SetCtrlTip(button, tip);
        ShowCtrl(Format("AvatarExpireFlag%d", row), item.expired);
        ShowCtrl(Format("AvatarExpireText%d", row), item.expired);
        ShowCtrl(Format("AvatarEquipFlagBack%d", row), item.equipped);
        ShowCtrl(Format("AvatarEquipFlag%d", row), item.equipped);
    }
}

// Also drops the selection and disables the confirm button, so nothing can be converted that is no
// longer shown as chosen.
void CClothesConversion::ClearRows() {
    for (int row = 0; row < kRows; ++row) {
        const std::string button = Format("AvatarCabinetButton%d", row);
        Find<Ctl2D::CCtlButton>(button).SetChecked(false);
        SetCtrlTip(button, "");
        for (const char* mark : kMarks) HideCtrl(Format(mark, row));
    }
    m_nSelected = -1;
    DisableCtrl("AvatarChangeOk");
}

void CClothesConversion::Select(int row) {
    EnableCtrl("AvatarChangeOk");
    // Checks one button and unchecks the rest, so the rows behave as a single choice.
    for (int other = 0; other < kRows; ++other)
        Find<Ctl2D::CCtlButton>(Format("AvatarCabinetButton%d", other)).SetChecked(other == row);
    // Stored as a list index: with first row 4, row 2 selects entry 6.
    m_nSelected = m_nFirstRow + row;
}

void CClothesConversion::OnConvert() {
    // The list may have been replaced by a shorter one since the row was chosen.
    if (m_nSelected < 0 || m_nSelected >= std::ssize(m_clothes)) return;
    const CBagItem& item = m_clothes[static_cast<size_t>(m_nSelected)];
    // Coin-bought and expired clothes are refused here, before the player is asked anything.
    if (item.priceKind == Currency::GCoins) return Notice("对不起，G币道具无法转化");
    if (item.expired) return Notice("无法转化已过期的道具");
    const std::string question = Format(IsPermanent(item) ? "转化%s将获得Tarvio抵用券（金），确定要转化吗？"
                                                          : "转化%s将获得Tarvio抵用券（银），确定要转化吗？",
                                        item.name);
    // Only Yes converts: the garment is gone afterwards.
    Ask(question, [code = item.code] { Send(ConvertClothesReq{code}); });
}

void CClothesConversion::OnResult(const ConvertClothesAck& ack) {
    Notice(ConversionResult(ack.result));
    // After a refusal the window stays open, and the player can choose another garment.
    if (ack.result == 0) CloseWindow(true);
}

// Scroll position, first row and selection return to the start together, so the next opening
// begins at the top. The list itself is kept until a new first part replaces it.
void CClothesConversion::CloseWindow(bool refresh) {
    if (auto* scroll = Find<Ctl2D::CCtlScrollBar>("AvatarBagScroll").Get()) scroll->SetPos(0);
    m_nSelected = -1;
    m_nFirstRow = 0;
    Find("WinAvatarBag").SetActive(false);
    Find("WinItemMain").SetActive(true);
    DisableCtrl("AvatarChangeOk");
    for (int row = 0; row < kRows; ++row)
        Find<Ctl2D::CCtlButton>(Format("AvatarCabinetButton%d", row)).SetChecked(false);
    // Needed only after a conversion, which adds a voucher to the bag; a cancelled window has
    // changed nothing.
    if (refresh) Send(BagListReq{});
}
