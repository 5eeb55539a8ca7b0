/*
 * Shows one call as a red or blue card with a title and text, and adds a glitter effect for a
 * super call. Load fills the card, then Place picks its starting point and direction from the
 * current screen. SlideStep later moves card and effect by the same step, so the two stay
 * together. The effect's position is kept in m_effectPosition, which Place and SlideStep change
 * and PlaceEffect hands on.
 */
#include "dialog/chat/SuperCallDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlTextList.h"
#include "system/Screens.h"
#include "system/config/ClientConfig.h"
#include "system/render/FontMgr.h"

using namespace Ctl2D;

CSuperCallDlg::CSuperCallDlg(CallCard call, bool super)
    : CDlgBase({.layout = "SuperCallDlg\\SuperCallDlg.xml", .disableScreen = false, .layer = UiLayer::SuperCall}),
      m_call(std::move(call)),
      m_bSuper(super) {
    // Escape is for the dialog that the player is using.
    CQelUIMgr::Get().PopDialog(*this);
}

void CSuperCallDlg::Load() {
    constexpr int kPicturesPerSide = 3;
    constexpr int kGlitter = 191;
    m_card = Find("SuperCallDlg");
    m_fade = FindEffect("AlphaTran");
    OnClick("CloseRed", [this] { SetClosed(); }).SetActive(!m_call.blue);
    OnClick("CloseBlue", [this] { SetClosed(); }).SetActive(m_call.blue);
    HideCtrlRange("CallBack", 1, 2 * kPicturesPerSide);
    HideCtrlRange("SuperCallBack", 1, 2 * kPicturesPerSide);
    // Pictures are numbered from 1, the three red ones before the three blue ones: red picture 0
    // gives 1, blue picture 2 gives 1 * 3 + 2 + 1 = 6.
    ShowCtrl(Format(m_bSuper ? "SuperCallBack%d" : "CallBack%d", m_call.blue * kPicturesPerSide + m_call.picture + 1));
    ShowMessage();
    Place();

    if (!m_bSuper) return;
    // The projection is orthographic, so depth does not change the effect's size. The eye is 1000
    // units from the origin, which puts the effect's plane at z = 0 between the limits of 100 and
    // 10000.
    const EffectCamera camera{Matrix::LookAt({0, 0, -1000}, {}, {0, 1, 0}),
                              Matrix::Ortho(kScreenWidth, kScreenHeight, 100, 10000)};
    m_effect.Play(kGlitter, EffectClass::Always, EffectPass::Overlay, &camera);
    PlaceEffect();
}

void CSuperCallDlg::ShowMessage() {
    const auto title = Find<CCtlLabel>("MessageTitle").SetText(m_call.from + "对" + m_call.to + "说:");
    title.SetTextColor(m_call.blue ? 0xFF145082 : 0xFF821438).Call(&CCtlLabel::SetScrollMode, ScrollMode::Marquee);
    Find<CCtlTextList>(m_call.blue ? "MessageListBlue" : "MessageListRed").Disable().With([this](CCtlTextList& list) {
        list.EnableExpressions(m_bSuper);
        list.AddTextInFont(m_call.text, CFontMgr::Get().GetFont("SimSun", 14, CFontMgr::kBoldWeight));
        list.SetTextOutline({OutlineKind::Shadow});
    });
}

// From the right where the left is busy.
void CSuperCallDlg::Place() {
    constexpr int32_t kRoomListArea = 4;
    constexpr float kRightEdge = 790, kLeftwards = -7;
    const StateId screen = IScreens::Get().GetCurrentId();
    // A screen that matches no branch below keeps the layout's position and the default step of 5,
    // towards the right.
    Vec2 position = m_card ? m_card.Get()->GetPosition() : Vec2{};
    if (screen == StateId::Gameplay && !CClientConfig::Get().GetNotesPadLeft()) {
        position.x = kRightEdge;
        m_effectPosition = {340, 80, 0};
        m_fStep = kLeftwards;
    } else if (IsItemMall(screen) ||
               (screen == StateId::CommunityHall && IScreens::Get().GetHallArea() == kRoomListArea)) {
        position = {kRightEdge, 415};
        m_effectPosition = {340, -30, 0};
        m_fStep = kLeftwards;
    } else if (screen >= StateId::FamilyCenter && screen <= StateId::FamilyShop) {
        // Just the heights change here; the card keeps its x and still moves right.
        position.y = 39;
        m_effectPosition.y = 140;
    }
    m_card.SetPosition(position.x, position.y);
}

void CSuperCallDlg::SlideStep() {
    if (!m_card) return;
    const Vec2 position = m_card.Get()->GetPosition();
    m_card.SetPosition(position.x + m_fStep, position.y);
    m_effectPosition.x += m_fStep;
    if (m_bSuper) PlaceEffect();
}

void CSuperCallDlg::PlaceEffect() {
    m_effect.SetTransform(m_effectPosition, {}, {70, 50, 200});
}
