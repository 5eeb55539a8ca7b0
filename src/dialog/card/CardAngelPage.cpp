/*
 * Shows the angel title, badge and love of the card's player and sends the own player's
 * certification request. Each record the card shows passes through ShowAngel, which also decides
 * anew whether the request button is usable. The love figures come separately, from a request that
 * Bind sends and whose answer is matched by name.
 */
#include "dialog/card/CardAngelPage.h"

#include "2DControl/controls/CtlLabel.h"
#include "base/Log.h"
#include "data/angel/AngelBadgeMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "net/msg/Angel.h"
#include "net/msg/Match.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// The denominator of the love display: a love of 30 reads "30/150".
constexpr int kLovePerLevel = 150;

}  // namespace

void CCardAngelPage::Bind() {
    SetCtrlTip("LBAngelName", "    完成天使认证后获得至高无上的天使称号，每完成一级天使认证后还将获得精美天使礼包 ");
    SetCtrlTip("pro_angel",
               "    即天使点数，在天舞模式中获胜将获得TP值，失败将减少TP值。累计TP值可获得天使认证的资格 ");
    HideCtrl("LBAngelBadge");
    EnableCertification();
    OnClick("Angel", [] {
        const CPlayerInfo* own = OwnPlayer();
        if (!own) return;
        // Asks for the level after the current one, so level 3 requests 4. EnableCertification
        // keeps the button disabled at kTopAngelRank, so the request does not go beyond it.
        const auto level = static_cast<uint8_t>(own->m_byStepLevel + 1);
        Send(AngelCertifyReq{level});
        CAngelBadgeMgr::Get().CreateMission(level);
    });
    BindWindows();
    Listen(m_card.OnRecordShown, [this] { ShowAngel(m_card.Shown()); });
    OnMessage<AngelCertifyAck>([this](const AngelCertifyAck& ack) {
        if (ack.result == 1) Notice("认证需要的TP不足");
    });
    OnMessage<GradeAck>([this](const GradeAck& ack) {
        // Built the same way as the name in the request below, so an answer about another player
        // is dropped.
        const std::string& asked = m_card.IsOwnCard() ? std::string() : m_card.GetShownName();
        if (ack.result != 0 || ack.name != asked) return;
        Find<CCtlLabel>("AngelLove1").SetTextF("%d/%d", ack.love, kLovePerLevel);
        Find<CCtlLabel>("AngelLove2").SetNumber(ack.grade);
    });
    Send(GradeReq{m_card.IsOwnCard() ? std::string() : m_card.GetShownName()});
}

void CCardAngelPage::BindWindows() {
    BindSubWindow("PlayerAngelButton", "PlayerAngelWin", "PlayerAngelClose");
    BindSubWindow("PlayerAngelHelp", "PlayerAngelInfo", "PlayerAngelInfoClose", "PlayerAngelWin");
}

void CCardAngelPage::EnableCertification() {
    const CPlayerInfo* own = OwnPlayer();
    // `own` is tested before its level is read, since there may be no own record.
    const bool allowed = CAngelBadgeMgr::CanRankUp() && IScreens::Get().GetCurrentId() == StateId::CommunityHall &&
                         m_card.IsOwnCard() && own && own->m_byStepLevel < kTopAngelRank;
    EnableCtrl("Angel", allowed);
}

void CCardAngelPage::ShowAngel(const CPlayerInfo& record) {
    int level = record.m_byStepLevel;
    if (level > kTopAngelRank) {
        LogWarning("CCardAngelPage::ShowAngel", "%s has angel level %d, above the top level %d: shown as none",
                   record.m_szName, level, kTopAngelRank);
        // Level 0 stands for no angel: it takes the first title frame and hides the badge.
        level = 0;
    }
    PictureFrames frames;
    const char* names =
        record.m_bySex == kMale ? "PlayerInformationDlg\\AngelName_man.an" : "PlayerInformationDlg\\AngelName.an";
    CUIPicMgr::Get().GetPic(names, &frames);
    // A title picture with too few frames leaves the current background in place instead of
    // reading past the end.
    if (static_cast<size_t>(level) < frames.size())
        Find("LBAngelName").SetBackgroundFrames({frames[static_cast<size_t>(level)]});
    const auto badge = Find("LBAngelBadge");
    // At level 0 the badge picture is not even requested; above it, the badge appears only if
    // SetBadgePicture succeeds.
    badge.SetVisible(level > 0 && CAngelBadgeMgr::Get().SetBadgePicture(level, badge));
    EnableCertification();
}
