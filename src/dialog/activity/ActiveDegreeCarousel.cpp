#include "base/Gbk.h"
#include "dialog/activity/ActiveDegreeDlg.h"
#include "system/InstanceMgr.h"

// The carousel: its buttons turn the box's middle between the activity's explanation, the next matches and, while a
// flash sale is on, the sale; it turns by itself every five seconds.

namespace {

constexpr std::string_view kExplanation =
    "活动期间，玩家在“普通模式”、“自由模式”、“反键模式”中顺利完成游戏并累计相应盘数后就可分别兑换花蕾吉他、菲菲天使熊、"
    "呼啦夜空伞。（一天内同一个奖品只可领取一次，不可反复领取)";
constexpr size_t kExplanationBytes = 259;
/// The buttons that the turning takes in, without and with a sale.
constexpr int kPagesWithoutSale = 2, kPagesWithSale = 3;
/// The pages that the first buttons stand for.
constexpr int kExplanationPage = 1, kMatchPage = 2, kSalePage = 3;

}  // namespace

void CActiveDegreeDlg::OnCarousel(int button) {
    m_nCarouselIndex = button - 1;
    ShowCarouselPage(button);
}

void CActiveDegreeDlg::ShowCarouselPage(int button) {
    for (int other = 1; other < kCarouselButtons; ++other)
        m_carousel[static_cast<size_t>(other - 1)].SetChecked(other == button);
    m_nShownButton = button;

    m_explanation.SetVisible(button == kExplanationPage);
    if (button == kExplanationPage) {
        m_explanation.With([](Ctl2D::CCtlEdit& edit) {
            edit.SetText(Gbk::Cut(kExplanation, kExplanationBytes));
            edit.SetBold();
            edit.SetSingleLine(false);
        });
    }
    m_matchList.SetVisible(button == kMatchPage);
    // The sale's window is the layout's own; without one the product stands alone.
    FindOptional("SaleWin").SetVisible(button == kSalePage);
    Find("Shopping").SetVisible(button == kSalePage && m_bSaleActive);
}

void CActiveDegreeDlg::TurnCarousel() {
    const uint32_t now = LocalTime().Now();
    if (now - m_nLastRotation <= kCarouselPeriodMs) return;
    if (m_bSaleActive) {
        m_nCarouselIndex %= kPagesWithSale;
        EnableCtrl("Btn3");
    } else {
        m_nCarouselIndex %= kPagesWithoutSale;
    }
    m_time.SetVisible(m_bSaleActive);
    OnCarousel(m_nCarouselIndex + 1);
    ++m_nCarouselIndex;
    m_nLastRotation = now;
}

void CActiveDegreeDlg::Update() {
    UpdateCountdown();
    TurnCarousel();
}
