/*
 * Draws a player's constellations with their lit stars and sends the requests to light a star,
 * take a trial, or call and hide a guardian or angel. The stars of the shown player and of the
 * partner are kept apart in m_shownStars and m_partnerStars; OnStars fills them and ShowStarsOf
 * draws from them. m_bySign is the open constellation, set by OpenSign, and most clicks act on it.
 * Clicks do not change the star state themselves; the server's answers do.
 */
#include "dialog/card/CardZodiacPage.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kSigns = static_cast<int>(kZodiacCount);
constexpr std::string_view kDetailPack = "Datas.bin";
constexpr std::string_view kDetailPicture = "Datas\\Item2D\\Detail%d.an";
constexpr const char* kAngelButtons[] = {"ZoCallAngelD", "ZoCallAngelX", "ZoHideAngelD", "ZoHideAngelX"};
constexpr const char* kActions[] = {"StarTask", "StarCall", "StarHide"};
constexpr std::string_view kNotPassed = "你还没有通过本星座的考验，无法召唤本星座的守护神！";
constexpr std::string_view kCalledGuardian = "成功召唤星座守护神！你同时只能召唤1个星座守护神或星座天使。";
constexpr std::string_view kCalledSmallAngel = "成功召唤星座小天使！你同时只能召唤1个星座守护神或星座天使。";
constexpr std::string_view kCalledBigAngel = "成功召唤星座大天使！你同时只能召唤1个星座守护神或星座天使。";
/// Passed trials that call the small angel; all twelve call the big one.
constexpr int kSmallAngelTrials = 6;

// The two numbers follow the prefix without a separator: "Stararrow", 3 and 2 give "Stararrow32".
std::string StarName(std::string_view prefix, int sign, int star) {
    return Format("%s%d%d", prefix, sign, star);
}

int StarCount(int sign) {
    return kZodiacStarCounts.at(static_cast<size_t>(sign));
}

}  // namespace

CCardZodiacPage::CCardZodiacPage(CPlayerInformationDlg& card) : CCardPanel(card), m_trial(card, m_bySign) {}

void CCardZodiacPage::Bind() {
    m_trial.Bind();
    BindStarBoard();
    BindCalls();
    for (const char* button : kAngelButtons) HideCtrl(button);
    for (const char* button : {"ZoCallAngelD", "ZoCallAngelX"})
        SetCtrlTip(button, "通过6个星座考验,可以召唤星座小天使;通过全部12个星座考验，可以召唤星座大天使！");
    OnClick("ZoWenhao", [this] {
        Notice("星座精灵获得方式：在线即可获得、为植物美容及捉虫、完成每日任务、进行多人游戏、种植特殊植物、许愿。");
    });
    OnMessage(this, &CCardZodiacPage::OnStars);
    OnMessage(this, &CCardZodiacPage::OnStarLit);
    OnMessage(this, &CCardZodiacPage::OnCalled);
    Listen(m_card.OnRecordShown, [this](const CPlayerInfo& record) { ShowStarsOf(record); });
}

void CCardZodiacPage::BindStarBoard() {
    HideCtrl("ZoStar");
    HideCtrl("StarCall");
    HideCtrl("StarHide");
    OnClick("ZoZodiacClose", [this] { CloseSign(); });
    OnClick("StarTask", [this] { AskTrial(); });
    for (int sign = 0; sign < kSigns; ++sign) {
        // Each constellation has two tab buttons, one for a passed trial and a grey one. Both open
        // the same constellation, and ShowStarsOf shows just one of them.
        for (const char* tab : {"ZoTabCheck%d", "ZoTabGrayCheck%d"})
            OnClick(Format(tab, sign), [this, sign] { OpenSign(sign); }).Hide();
        HideCtrl(Format("ZoTabWindow%d", sign));
        HideCtrl(Format("Detail%d", sign));
        for (int star = 0; star < StarCount(sign); ++star) {
            HideCtrl(StarName("Stararrow", sign, star));
            HideCtrl(StarName("StarBG", sign, star));
            // The handler passes just the star's number; LightStar takes the constellation from
            // m_bySign. The star starts hidden and disabled until LayOutSign finds that it is the
            // next to light.
            OnClick(StarName("Star", sign, star), [this, star] { LightStar(star); })
                .Hide()
                .Disable()
                .SetTipText(Format("点亮这颗星星需要%d个星座精灵！", StarCostOf(static_cast<size_t>(sign))));
            OnHover(StarName("Star", sign, star), [this, sign, star](bool entered) {
                // The next star to light sparkles while the pointer is on it.
                const ZodiacStars& stars = m_shownStars;
                // The stored value is the index of the last lit star, not a count: 2 means that
                // stars 0 to 2 are lit and star 3 is next. kZodiacNone means none is lit and must
                // not be incremented. The stars are read when the pointer moves, so the latest
                // answer counts.
                const int next = stars.lit[static_cast<size_t>(sign)] == kZodiacNone ? 0 : stars.lit[sign] + 1;
                if (star != next) return;
                const auto effect = FindEffect(StarName("StarEft", sign, star));
                entered ? effect.Restart() : effect.Reset();
            });
        }
    }
}

void CCardZodiacPage::BindCalls() {
    OnClick("StarCall", [this] { CallGuardian(); });
    // Hiding is a call with kZodiacNone; OnCalled gets the same value back and reports it as
    // hidden.
    OnClick("StarHide", [] { Send(CallGuardianReq{kZodiacNone}); });
    // The four buttons share one handler, since CallAngel decides from the player's state whether
    // to call or to hide.
    for (const char* button : kAngelButtons) OnClick(button, [this] { CallAngel(); });
}

bool CCardZodiacPage::IsOwn(const CPlayerInfo& record) const {
    const CPlayerInfo* own = OwnPlayer();
    // Names are compared because the card's record and the own player are separate objects. An
    // empty name does not count as own, and neither does anything while there is no own player.
    return own && !record.m_szName.empty() && own->m_szName == record.m_szName;
}

ZodiacStars& CCardZodiacPage::StarsOf(const CPlayerInfo& record) {
    // The address decides, so callers must pass the card's own record. Any object other than the
    // partner's record selects m_shownStars.
    return &record == &m_card.Partner() ? m_partnerStars : m_shownStars;
}

const CPlayerInfo& CCardZodiacPage::CallTarget() {
    return Find<CCtlButton>("checkme").IsChecked() ? m_card.Shown() : m_card.Partner();
}

void CCardZodiacPage::OpenSign(int sign) {
    m_bySign = static_cast<uint8_t>(sign);
    {
        // The pack scope ends with this block, once the picture is loaded. Constellation 3 uses
        // Detail3.an.
        const CPackScope pack(kDetailPack);
        PictureFrames frames;
        CUIPicMgr::Get().LoadAnimation(Format(kDetailPicture, sign), &frames);
        Find(Format("Detail%d", sign)).SetBackgroundFrames(std::move(frames)).Show();
    }
    ShowCtrl("ZoStar");
    ShowCtrl(Format("ZoTabWindow%d", sign));
    // The tab and the card window stay disabled while a constellation is open; CloseSign enables
    // both again.
    DisableCtrl("playerTab");
    DisableCtrl("WinPlayerInfo");
    // With "checkme" off nothing is laid out here, and the board keeps what ShowStarsOf drew last.
    if (Find<CCtlButton>("checkme").IsChecked()) LayOutSign(sign, m_card.Shown());
}

void CCardZodiacPage::CloseSign() {
    for (int sign = 0; sign < kSigns; ++sign) {
        HideCtrl(Format("ZoTabWindow%d", sign));
        HideCtrl(Format("Detail%d", sign));
    }
    HideCtrl("ZoStar");
    for (const char* tab : {"ZoTabCheck%d", "ZoTabGrayCheck%d"})
        Find<CCtlButton>(Format(tab, m_bySign)).SetChecked(false);
    // This must follow the unchecking above, which builds the tab names from m_bySign.
    m_bySign = 0;
    EnableCtrl("playerTab");
    EnableCtrl("WinPlayerInfo");
    for (int star = 0; star < StarCount(0); ++star) FindEffect(StarName("StarEft", 0, star)).Reset();
}

void CCardZodiacPage::LightStar(int star) {
    // The constellation is copied so that the confirmed request names the one that was clicked,
    // even if m_bySign changes while the question is open.
    const uint8_t sign = m_bySign;
    FindEffect(StarName("StarEft", sign, star)).Reset();
    Ask(MessageKind::OkCancel, Format("你确定要点亮这颗星星吗？需要消耗%d星座精灵。", StarCostOf(sign)), [sign, star] {
        Send(StarLightReq{sign, static_cast<uint8_t>(star)});
    });
}

void CCardZodiacPage::AskTrial() {
    const bool me = Find<CCtlButton>("checkme").IsChecked();
    const bool couple = Find<CCtlButton>("checkcouple").IsChecked();
    // A trial needs the whole constellation lit. An unlit star on the checked side is refused here
    // without asking the server.
    if ((me && !m_shownStars.IsComplete(m_bySign)) || (couple && !m_partnerStars.IsComplete(m_bySign)))
        return m_trial.RefuseNotAllLit();
    Send(ZodiacTrialReq{m_bySign});
}

void CCardZodiacPage::CallGuardian() {
    if (!StarsOf(CallTarget()).passed[m_bySign]) return Notice(kNotPassed);
    Send(CallGuardianReq{m_bySign});
}

void CCardZodiacPage::CallAngel() {
    const CPlayerInfo* own = OwnPlayer();
    // While an angel is called, the click means hiding it, so this is tested before the trials are
    // counted.
    if (own && (own->m_byGuardian == kSmallAngel || own->m_byGuardian == kBigAngel))
        return Send(CallGuardianReq{kZodiacNone});
    const int passed = StarsOf(CallTarget()).PassedCount();
    // The full count goes first because it also meets the smaller limit below. Twelve passed
    // trials call the big angel, six to eleven the small one, and five lead to the notice.
    if (passed == kSigns) return Send(CallGuardianReq{kBigAngel});
    if (passed >= kSmallAngelTrials) return Send(CallGuardianReq{kSmallAngel});
    Notice("你还没有累计通过6个星座的考验，无法召唤星座小天使！");
}

void CCardZodiacPage::OnStars(const ZodiacStarsAck& ack) {
    if (ack.result != 0) return;
    CPlayerInfo* record = nullptr;
    // The answer is matched by name. An empty name must not match a partner record that has no
    // name either.
    if (ack.name == m_card.Shown().m_szName) record = &m_card.Shown();
    else if (!ack.name.empty() && ack.name == m_card.Partner().m_szName) record = &m_card.Partner();
    Require(record != nullptr, "the stars of a player whom the card does not show");
    StarsOf(*record) = ack.stars;
    record->m_byGuardian = ack.stars.guardian;
    const bool partner = record == &m_card.Partner();
    // Stars for the side that is not selected are stored without redrawing, so they do not replace
    // the board on view.
    if (Find<CCtlButton>(partner ? "checkcouple" : "checkme").IsChecked()) ShowStarsOf(*record);
}

void CCardZodiacPage::OnStarLit(const StarLightAck& ack) {
    if (ack.result != 0) return Notice("对不起，您剩余星座精灵不足以点亮这颗星星！");
    // The new star is not marked here. The full state is asked for again, and OnStars then updates
    // stars and sprite count together.
    Send(ZodiacStarsReq{m_card.Shown().m_szName});
}

void CCardZodiacPage::OnCalled(const CallGuardianAck& ack) {
    if (ack.result != 0) return Notice(kNotPassed);
    const uint8_t called = ack.guardian;
    // Values up to kBigAngel and kZodiacNone are understood; others are dropped before any button
    // changes.
    if (called > kBigAngel && called != kZodiacNone) return;
    for (const char* button : kAngelButtons) HideCtrl(button);
    // The own stars say what is called, so that the board shows it when a constellation is opened again.
    if (m_card.IsOwnCard()) m_shownStars.guardian = m_card.Shown().m_byGuardian = called;
    const bool all = StarsOf(CallTarget()).PassedCount() == kSigns;
    const bool guardian = called < kZodiacCount;
    // After a guardian call or a hide, the angel button offers a call again: the big angel if
    // every trial is passed, otherwise the small one.
    if (called == kSmallAngel) ShowCtrl("ZoHideAngelX");
    else if (called == kBigAngel) ShowCtrl("ZoHideAngelD");
    else ShowCtrl(all ? "ZoCallAngelD" : "ZoCallAngelX");
    ShowCtrl("StarCall", !guardian);
    ShowCtrl("StarHide", guardian);
    if (called == kZodiacNone) Notice("隐藏成功！");
    else if (guardian) Notice(kCalledGuardian);
    else Notice(called == kSmallAngel ? kCalledSmallAngel : kCalledBigAngel);
}

void CCardZodiacPage::ShowAngelButton(int passed, uint8_t called) {
    for (const char* button : kAngelButtons) HideCtrl(button);
    // At most one of the four buttons is shown. With 8 trials passed it hides a called small angel
    // or else offers to call one; with 12 it does the same for the big angel. With 3 passed and no
    // small angel called, the call button still shows, and CallAngel answers the click with a
    // notice.
    if (passed >= kSmallAngelTrials && passed < kSigns && called == kSmallAngel) ShowCtrl("ZoHideAngelX");
    else if (passed < kSigns && called != kSmallAngel) ShowCtrl("ZoCallAngelX");
    else if (passed == kSigns) ShowCtrl(called == kBigAngel ? "ZoHideAngelD" : "ZoCallAngelD");
}

void CCardZodiacPage::ShowStarsOf(const CPlayerInfo& record) {
    const ZodiacStars& stars = StarsOf(record);
    // This has to run before the loop, because LayOutSign hides the angel buttons again on a
    // record that is not the own one.
    ShowAngelButton(stars.PassedCount(), stars.guardian);
    // The board's call and hide buttons follow the constellation laid out last: that is the open one.
    for (int step = 1; step <= kSigns; ++step) {
        // With constellation 3 open the order is 4, 5 and so on to 11, then 0, 1, 2 and at last 3.
        const int sign = (m_bySign + step) % kSigns;
        const bool passed = stars.passed[static_cast<size_t>(sign)] != 0;
        ShowCtrl(Format("ZoTabCheck%d", sign), passed);
        ShowCtrl(Format("ZoTabGrayCheck%d", sign), !passed);
        LayOutSign(sign, record);
    }
    Find<CCtlNumLabel>("elfNum").SetNumber(stars.sprites);
}

void CCardZodiacPage::LayOutSign(int sign, const CPlayerInfo& record) {
    const ZodiacStars& stars = StarsOf(record);
    Find<CCtlNumLabel>("starelfNum").SetNumber(stars.sprites);
    ShowCtrl("StarTask");
    // Exactly one of the two buttons shows: hide if this constellation's guardian is the called
    // one, otherwise call.
    ShowCtrl("StarCall", stars.guardian != sign);
    ShowCtrl("StarHide", stars.guardian == sign);

    const int lit = stars.lit[static_cast<size_t>(sign)];
    // With nothing lit, the first star is the next.
    const int next = lit == kZodiacNone ? 0 : lit + 1;
    int counted = 0;
    for (int star = 0; star < StarCount(sign); ++star) {
        FindEffect(StarName("StarEft", sign, star)).Reset();
        const bool isLit = lit != kZodiacNone && star <= lit;
        ShowCtrl(StarName("Stararrow", sign, star), star == next);
        // With lit at 2, stars 0 to 3 are visible and just star 3 can be clicked. Once the last
        // star is lit, next lies past the end and no star is enabled.
        Find(StarName("Star", sign, star)).SetVisible(star <= next).SetEnabled(star == next);
        ShowCtrl(StarName("StarBG", sign, star), isLit);
        counted += isLit;
    }
    // A complete constellation sparkles as a whole. The loop above has reset its effects, so an
    // incomplete one stays still.
    if (counted == StarCount(sign)) {
        for (int star = 0; star < StarCount(sign); ++star) FindEffect(StarName("StarEft", sign, star)).Start();
    }
    // Another player's board is for viewing. This comes last because it takes back the buttons
    // shown and the star enabled above, and it covers the other constellations as well.
    if (IsOwn(record)) return;
    for (const char* button : kActions) HideCtrl(button);
    for (const char* button : kAngelButtons) HideCtrl(button);
    for (int other = 0; other < kSigns; ++other) {
        for (int star = 0; star < StarCount(other); ++star) {
            HideCtrl(StarName("Stararrow", other, star));
            DisableCtrl(StarName("Star", other, star));
        }
    }
}
