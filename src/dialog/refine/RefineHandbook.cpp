// The handbook, the fourth tab: the five stones, three rows at a time, each bought through the security password.

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "data/security/SecurityPassword.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/shop/BuyRefusals.h"
#include "net/msg/Player.h"
#include "net/msg/Shop.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

// Result -18, the limit on how many stones may be owned, gets its own text here beside the shared
// shop refusals.
const CResultTexts kBuyRefusals({{-18, "您所购买的炼金石数量已达到上限,不能继续购买"}}, SharedBuyRefusals(),
                                "未知错误");

// Name stems of the controls in one row; the row number from 1 is appended, so the middle row's
// button is "buy2".
const char* const kRowParts[] = {"stonedi", "stonename", "stonedes", "stonemany", "stoneprice", "buy", "showstone"};

}  // namespace

// Sets the lasting look of the rows and connects the buttons and the server's answer. The texts
// come later from WriteHandbookRows, which leaves colours and shadows alone.
void CRefineDlg::BindHandbook() {
    for (int row = 1; row <= kBookRows; ++row) {
        const std::string number = std::to_string(row);
        Find<CCtlLabel>("stonename" + number).With([](CCtlLabel& label) {
            label.SetTextColor(0xFFDB6D3D);
            label.SetShadow(OutlineKind::Shadow, 0xFFFEFF99);
            label.SetBold();
        });
        Find<CCtlLabel>("stonedes" + number).With([](CCtlLabel& label) {
            label.SetTextColor(0xFF876200);
            label.SetBold();
        });
        for (const char* part : {"stonemany", "stoneprice"}) {
            Find<CCtlLabel>(part + number).With([](CCtlLabel& label) {
                label.SetTextColor(0xFFFFFEC9);
                label.SetShadow(OutlineKind::Shadow, 0xFF956301);
            });
        }
    }
    // The rows belong to the handbook tab alone, so they start hidden.
    ShowHandbookRows(false);
    // Controls are numbered from 1 and rows from 0, hence the subtraction.
    OnClickEach(
        "buy%d", kBookRows, [this](int row) { OnBuyClick(row - 1); }, 1);
    OnMessage(this, &CRefineDlg::OnBuyResult);
}

void CRefineDlg::ShowHandbookRows(bool visible) {
    for (int row = 1; row <= kBookRows; ++row) {
        for (const char* part : kRowParts) ShowCtrl(part + std::to_string(row), visible);
    }
}

void CRefineDlg::WriteHandbookRows() {
    const auto& stones = HandbookStones();
    // Keeps a full page in view: with five stones and three rows the top stays within 0 to 2.
    // OnBuyClick repeats this clamp, and the two must agree or a button would buy a different
    // stone from the one beside it.
    const int top = std::clamp(m_nTabTop, 0, kHandbookStoneCount - kBookRows);
    for (int row = 0; row < kBookRows; ++row) {
        const std::string number = std::to_string(row + 1);
        for (const char* part : {"stonename", "stonedes", "stonemany", "stoneprice"})
            Find<CCtlLabel>(part + number).SetText("");
        const int stone = top + row;
        const bool filled = stone < kHandbookStoneCount;
        const PictureFrames& frames = filled ? m_stoneTypeFrames : m_emptyFrames;
        const auto frame = static_cast<size_t>(filled ? stone : 0);
        // The size check leaves the old picture in place when the list has no such frame.
        if (frame < frames.size()) Find("showstone" + number).SetBackgroundFrames({frames[frame]});
        if (!filled) continue;
        const HandbookStone& row_stone = stones[static_cast<size_t>(stone)];
        Find<CCtlLabel>("stonename" + number).SetText(MaterialKinds()[row_stone.kind].name);
        Find<CCtlLabel>("stonedes" + number).SetText(Format(row_stone.description));
        Find<CCtlLabel>("stonemany" + number).SetNumber(m_stock[row_stone.kind]);
        Find<CCtlLabel>("stoneprice" + number).SetTextF("%dM", row_stone.priceM);
    }
}

void CRefineDlg::OnBuyClick(int row) {
    m_nBuyRow = row;
    const int stone = std::clamp(m_nTabTop, 0, kHandbookStoneCount - kBookRows) + row;
    const uint8_t kind = HandbookStones()[static_cast<size_t>(stone)].kind;
    // The kind is captured by value, so scrolling while the question is open does not change which
    // stone is bought.
    Ask(Format("您确定要购买%s吗？", MaterialKinds()[kind].name), [kind] {
        CSecurityPassword::Get().Send(BuyReq{MaterialKinds()[kind].code, 0, 0});
    });
}

void CRefineDlg::OnBuyResult(const BuyAck& ack) {
    if (ack.result != 0) return static_cast<void>(kBuyRefusals.Show(ack.result));
    for (const HandbookStone& stone : HandbookStones()) {
        // The answer names an item code, not a row, so the stone is looked up by code. A code that
        // matches no handbook stone changes nothing.
        if (MaterialKinds()[stone.kind].code != ack.itemCode) continue;
        Notice(Format("购买 %s成功", MaterialKinds()[stone.kind].name));
        Send(BalancesReq{});
        // Counts the new stone locally so that the row is right at once. The sum is an int and
        // stops at 255; stored unclamped, 256 would wrap to 0 in the byte.
        m_stock[stone.kind] = static_cast<uint8_t>(std::min(m_stock[stone.kind] + 1, 255));
        return WriteHandbookRows();
    }
}
