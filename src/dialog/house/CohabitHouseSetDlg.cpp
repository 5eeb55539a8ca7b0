/*
 * Lets the player look through the wallpapers and house effects and buy one. A click on a tab or a
 * row stores the section or the row and calls Refresh, which draws the preview, the names, the
 * prices and the cost anew from that state. A purchase is confirmed first and then sent through
 * the security password; its result either explains the refusal or closes the dialog.
 */
#include "dialog/house/CohabitHouseSetDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

using Ctl2D::CCtlLabel;

namespace {

// Also the number of wallpaper pictures for each house type, which ShowPreview uses as its stride.
constexpr int kRows = 4;
constexpr int kHouseTypes = 3;

// The last text is for results that the list does not name.
const CResultTexts kRefusals({{-1, "对不起，您的资金不足"},
                              {-2, "当前小屋已拥有该风格或您的同屋伙伴刚刚设置了相同风格，您的设置无效"},
                              {-3, "商品信息错误"}},
                             "未知错误");

std::string PriceText(const HouseStyle& style) {
    return Format(style.inGCoins ? "%dG币" : "%dM币", style.price);
}

}  // namespace

void CCohabitHouseSetDlg::Load() {
    OnClick("return", [this] { Close(); });
    OnClick("singlebreed", [this] { OnBuyClick(); });
    m_tabs.Bind({"wallpaper", "houseeffect"}, [this](int tab) {
        m_nSection = tab == 0 ? CHouseStyles::kWallpapers : CHouseStyles::kHouseEffects;
        Refresh();
    });
    m_tabs.Select(0);
    m_rows.Bind({"style1", "style2", "style3", "style4"}, [this](int row) {
        m_nRow = row;
        Refresh();
    });
    if (const CPlayerInfo* own = OwnPlayer()) {
        Find<CCtlLabel>("Spare_M").SetTextF("%d", own->m_nMCoin);
        Find<CCtlLabel>("Spare_G").SetTextF("%d", own->m_nGCoin);
    }
    OnMessage<LoveHouseDecorateReply>([this](const LoveHouseDecorateReply& reply) { OnBuyResult(reply.result); });
    // Draws the first state after the tabs, rows and balances are set up.
    Refresh();
}

void CCohabitHouseSetDlg::Refresh() {
    ShowPreview();
    for (int row = 0; row < kRows; ++row) {
        // Rows past the end of the section get no style; their texts are emptied and their buttons
        // disabled, so nothing of a longer section remains.
        const HouseStyle* style = row < std::ssize(Styles()) ? &Styles()[static_cast<size_t>(row)] : nullptr;
        Find<CCtlLabel>(Format("ItemName%d", row + 1)).SetText(style ? style->name : "");
        Find<CCtlLabel>(Format("Price%d", row + 1)).SetText(style ? PriceText(*style) : "");
        EnableCtrl(Format("style%d", row + 1), style != nullptr);
    }
    // The row is kept when the tab changes, so it may lie past the end of a shorter section. Then
    // no row is marked and no cost is shown.
    const bool onSale = m_nRow < std::ssize(Styles());
    m_rows.Select(onSale ? m_nRow : CRadioGroup::kNone);
    Find<CCtlLabel>("Cost").SetText(onSale ? PriceText(Styles()[static_cast<size_t>(m_nRow)]) : "");
}

void CCohabitHouseSetDlg::ShowPreview() {
    HideCtrlRange("HouseEft_", 1, kRows);
    HideCtrlRange("WP_", 1, kRows * kHouseTypes);
    const int type = CCohabitHouseData::Get().m_decoration.type;
    if (m_nSection == CHouseStyles::kHouseEffects) ShowCtrl(Format("HouseEft_%d", m_nRow + 1));
    else if (type >= 1 && type <= kHouseTypes) ShowCtrl(Format("WP_%d", kRows * (type - 1) + m_nRow + 1));
}

void CCohabitHouseSetDlg::OnBuyClick() {
    // Nothing can be bought while the kept row has no style in this section.
    if (m_nRow >= std::ssize(Styles())) return;
    const HouseStyle& style = Styles()[static_cast<size_t>(m_nRow)];
    std::string question = Format("您选择了%s风格的装潢,一共花费%s,是否真的购买?", style.name, PriceText(style));
    if (m_nSection == CHouseStyles::kHouseEffects) question += "\n（特效需在选项界面中打开场景特效选项才能看到）";

    LoveHouseDecorate request;
    // Only the open section's entry is filled in. The request is later captured by copy, because
    // the answer comes after this method has returned.
    request.styleIds[m_nSection] = style.id;
    // A decoration costs money, so the security password is asked for first.
    Ask(MessageKind::OkCancel, question, [request] { CSecurityPassword::Get().Send(request); });
}

void CCohabitHouseSetDlg::OnBuyResult(int32_t result) {
    if (result != 0) return Notice(kRefusals.TextFor(result));
    // The player's own record is asked for again after a purchase, and the dialog closes without
    // waiting for it.
    Send(OwnRecordReq{});
    Close();
}
