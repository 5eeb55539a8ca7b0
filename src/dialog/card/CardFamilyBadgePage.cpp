/*
 * Asks for the shown player's family badges each time the card shows a record, keeps the whole
 * reply and draws ten of them at a time. Both a reply and a scroll clear the slots before filling
 * them from one start index, so slots past the end of the list stay blank. A reply with a nonzero
 * result empties the list, and the page then shows a count of 0.
 */
#include "dialog/card/CardFamilyBadgePage.h"

#include <algorithm>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr Color kCountColor = 0xFF5E242A;
constexpr std::string_view kFolder = "Emblem\\";

}  // namespace

void CCardFamilyBadgePage::Bind() {
    const auto scroll = Find<CCtlScrollBar>("emblem_scroll");
    scroll.With([](CCtlScrollBar& bar) {
        bar.SetLineStep(5);
        bar.SetPageSize(kShown);
        bar.SetRange(0, 0);
    });
    Listen(scroll, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int position) { OnScroll(position); });
    for (const char* label : {"nownum", "allnum"}) {
        Find<CCtlLabel>(label).With([](CCtlLabel& count) {
            count.SetTextColor(kCountColor);
            count.SetBold();
        });
    }
    OnMessage(this, &CCardFamilyBadgePage::OnBadges);
    // Each fill of the profile asks again, always for the card's own player, whichever record it shows.
    Listen(m_card.OnRecordShown, [this] { Send(FamilyBadgesReq{m_card.Shown().m_szName}); });
}

void CCardFamilyBadgePage::OnBadges(const FamilyBadgesAck& ack) {
    m_vecBadges = ack.result == 0 ? ack.badges : std::vector<FamilyBadge>{};
    ClearSlots();
    const int count = static_cast<int>(m_vecBadges.size());
    Find<CCtlLabel>("nownum").SetNumber(count);
    Find<CCtlLabel>("allnum").SetNumber(kAllBadges);
    Find<CCtlScrollBar>("emblem_scroll").With([count](CCtlScrollBar& bar) {
        // With 23 badges the range is 0 to 13, so the last position shows indexes 13 to 22; with
        // ten or fewer it is 0 to 0.
        bar.SetRange(0, std::max(count - kShown, 0));
        bar.SetPos(0);
    });
    ShowFrom(0);
}

void CCardFamilyBadgePage::OnScroll(int first) {
    // The negative test must come before the cast to size_t. With 23 badges 13 passes and 14 is
    // refused, leaving the slots as they are. With fewer than ten even 0 is refused, which is why
    // OnBadges calls ShowFrom itself.
    if (first < 0 || m_vecBadges.size() < static_cast<size_t>(first) + kShown) return;
    ClearSlots();
    ShowFrom(static_cast<size_t>(first));
}

void CCardFamilyBadgePage::ClearSlots() {
    for (int slot = 1; slot <= kShown; ++slot) {
        Find<CCtlAvtShow>(Format("Avtfamilly%d", slot)).With([](CCtlAvtShow& view) {
            view.SetOverlayPicture("", kFolder);
        });
        Find<CCtlLabel>(Format("emblemnum%d", slot)).SetText("");
    }
}

void CCardFamilyBadgePage::ShowFrom(size_t first) {
    const size_t end = std::min(m_vecBadges.size(), first + kShown);
    for (size_t i = first; i < end; ++i) {
        const FamilyBadge& badge = m_vecBadges[i];
        const int slot = static_cast<int>(i - first) + 1;
        Find<CCtlAvtShow>(Format("Avtfamilly%d", slot)).With([&](CCtlAvtShow& view) {
            view.SetOverlayPicture(Format("big%d.an", badge.badge), kFolder);
        });
        Find<CCtlLabel>(Format("emblemnum%d", slot)).SetTextF("X%2d", badge.count);
    }
}
