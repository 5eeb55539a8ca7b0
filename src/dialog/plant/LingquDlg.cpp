/*
 * Rolls random numbers on a timer, settles on the amount given to the constructor and then lets
 * the player claim it: Update paces the roll, Step counts it and unlocks the button at the end,
 * and Claim sends the answer and closes.
 */
#include "dialog/plant/LingquDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "dialog/plant/PlantStore.h"
#include "platform/Clock.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kStartMs = 200, kStepMs = 50;
constexpr int kQuietStep = 49, kLastStep = 50;
constexpr int kRollingVoice = 331, kSettledEffect = 332;
constexpr int kShownDigits = 1000;

}  // namespace

CLingquDlg::CLingquDlg(int32_t amount) : CDlgBase(), m_nAmount(amount) {}

void CLingquDlg::Load() {
    LoadDlgLayout(PlantStore::LayoutOf("lingqu.xml"));
    Find("hua");
    Find("bai");
    OnClick("close", [this] { Claim(false); }).SetActive(false);
    OnClick("lingqu", [this] { Claim(true); }).Disable();
    HideCtrl("hua1");
    Find<CCtlLabel>("hqian").SetTextF("%d", m_nAmount).Hide();
    m_dwLoadStamp = Clock::Now();
}

void CLingquDlg::Update() {
    const uint32_t now = Clock::Now();
    m_rand = CRand(now);
    if (m_bFinished) return;
    if (!m_bRolling) {
        // The roll starts 200 ms after loading and its 50 steps come at least 50 ms apart, so the
        // amount settles after 2.7 seconds at the earliest.
        if (now - m_dwLoadStamp < kStartMs) return;
        m_bRolling = true;
        m_dwStepStamp = now;
        return;
    }
    if (now - m_dwStepStamp < kStepMs) return;
    m_dwStepStamp = now;
    Step();
}

void CLingquDlg::Step() {
    if (m_nSteps == 0) {
        if (CSoundEffectMgr* sound = CSoundEffectMgr::TryGet()) sound->PlayVoiceSE(kRollingVoice);
    }
    // On the last step this number is overwritten with the amount further down, in the same call.
    Find<CCtlNumLabel>("bai").SetNumber(m_rand.Next() % kShownDigits);
    ++m_nSteps;
    // The voice stops one step before the end, so it is already silent when the settling effect
    // plays.
    if (m_nSteps == kQuietStep) {
        if (CSoundEffectMgr* sound = CSoundEffectMgr::TryGet()) sound->StopVoice();
    }
    if (m_nSteps < kLastStep) return;
    HideCtrl("hua");
    ShowCtrl("hua1");
    ShowCtrl("hqian");
    EnableCtrl("lingqu");
    Find<CCtlNumLabel>("bai").SetNumber(m_nAmount);
    m_bFinished = true;
    PlaySE(kSettledEffect);
}

void CLingquDlg::Claim(bool claimed) {
    Send(PlantDrawClaim{.claim = static_cast<uint8_t>(claimed ? 1 : 0), .house = PlantStore::House()});
    Close();
}
