/*
 * Switches the card between a family page and two badge pages, and passes the player on to the
 * certificate. The badge bits of each shown record are kept in m_wBadgeBits, from which ShowPage
 * draws whenever a badge page is opened or the record changes.
 */
#include "dialog/card/CardBadgePage.h"

#include "2DControl/controls/CtlButton.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

const std::array<std::string_view, 16> kCardBadgeNames = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
                                                          "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座",
                                                          "小熊",   "小老鼠", "小猴哥", "小猴妹"};

namespace {

constexpr const char* kPageChecks[] = {"xunzhang0", "xunzhang1", "familly"};

}  // namespace

void CCardBadgePage::Bind() {
    for (int badge = 1; badge <= kBadgeCount; ++badge) {
        Find(Format("BtnXunzhang%d", badge)).Disable().SetTipText(kCardBadgeNames[static_cast<size_t>(badge - 1)]);
    }
    Find<CCtlButton>("xunzhang0").SetChecked(false);
    Find<CCtlButton>("xunzhang1").SetChecked(false);
    Find<CCtlButton>("familly").SetChecked(true);
    HideCtrl("playerxunzhang");
    OnClick("xunzhang0", [this] { ShowPage(0); });
    OnClick("xunzhang1", [this] { ShowPage(1); });
    OnClick("familly", [this] {
        // Compared as a string_view because == on two char pointers would compare addresses, not
        // text.
        for (const char* check : kPageChecks) Find<CCtlButton>(check).SetChecked(std::string_view(check) == "familly");
        HideCtrl("playerxunzhang");
        ShowCtrl("playerfamilly");
    });
    Listen(m_card.OnRecordShown, [this](const CPlayerInfo& record) {
        m_wBadgeBits = record.m_wBadgeBits;
        // The bits are stored in any case but drawn only while a badge page is open; the checked
        // button tells which of the two it is.
        if (Find("playerxunzhang").IsVisible()) ShowPage(Find<CCtlButton>("xunzhang1").IsChecked() ? 1 : 0);
    });
    OnClick("BtnCertificateDlg", [this] { OnCertificateClick(); });
}

void CCardBadgePage::OnCertificateClick() {
    CPlayerInfoMgr& players = CPlayerInfoMgr::Get();
    players.SetVisitName(m_card.GetShownName());
    players.m_nVisitSex = m_card.GetShownGender();
    // Comes last: the name and sex have to be in CPlayerInfoMgr before the card closes and the
    // certificate is opened for them.
    m_card.CloseFor(CardCloseRequest::Certificate);
}

void CCardBadgePage::ShowPage(int page) {
    for (int i = 0; i < 3; ++i) Find<CCtlButton>(kPageChecks[i]).SetChecked(i == page);
    ShowCtrl("playerxunzhang");
    HideCtrl("playerfamilly");
    // A badge that the player shown before owned is not this player's.
    for (int badge = 1; badge <= kBadgeCount; ++badge) {
        HideCtrl(Format("AvtXunzhang%d", badge));
        // Badge n is bit n - 1: badge 1 is bit 0 and badge 16 is bit 15, the top bit of the 16-bit
        // field.
        Find(Format("BtnXunzhang%d", badge)).SetEnabled((m_wBadgeBits & (1u << (badge - 1))) != 0);
    }
    const bool first = page == 0;
    // Shows this page's badge pictures and disables the other page's buttons, even for owned
    // badges. It has to follow the loop above, which enables buttons by ownership alone.
    for (int badge = 1; badge <= kBadgeCount; ++badge) {
        const bool onFirst = badge <= kFirstPageBadges;
        if (onFirst == first) ShowCtrl(Format("AvtXunzhang%d", badge));
        else DisableCtrl(Format("BtnXunzhang%d", badge));
    }
}
