/*
 * Takes a dialog from construction to dismissal. The constructor registers it with the UI manager,
 * the first Tick loads the layout and starts the opening effects, and later ticks run Update and
 * the scope's own tick. Close either starts the closing effects or sets m_bClosed at once. Opening
 * and closing share one counter, m_nEffectsRunning, and one handler, OnEffectEnd, which tells them
 * apart by m_bClosing. Dismiss then unregisters the dialog and gives up its layout.
 */
#include "2DControl/dialog/DlgBase.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/effects/CircumgyrateEffect.h"
#include "2DControl/effects/TweenEffects.h"
#include "sound/PlaySE.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kTweenStepMs = 50;
constexpr uint32_t kRotationStepMs = 20;

constexpr bool Has(DlgEffect effects, DlgEffect one) {
    return (static_cast<uint8_t>(effects) & static_cast<uint8_t>(one)) != 0;
}

}  // namespace

// A virtual call made here would not reach the derived class, so Load has to wait for the first
// Tick.
CDlgBase::CDlgBase(DlgSetup setup) : m_setup(std::move(setup)) {
    CQelUIMgr::Get().MoveFocusToSink();
    CQelUIMgr::Get().PushDialog(*this);
}

CDlgBase::~CDlgBase() {
    Dismiss();
}

void CDlgBase::Dismiss() {
    if (m_bDismissed) return;
    // Set before anything else, so that a nested call returns at once and the destructor can call
    // Dismiss again after the host has.
    m_bDismissed = m_bClosed = true;
    EndScope();

    CQelUIMgr* ui = CQelUIMgr::TryGet();
    if (!ui) return;
    ui->PopDialog(*this);
    // If the layout has been replaced, the layer and the focus are the newer dialog's.
    if (!ui->IsLayoutLoaded(m_setup.layer, m_layout)) return;
    ui->MoveFocusToSink();
    ui->CloseLayout(m_setup.layer);
}

void CDlgBase::Tick() {
    if (m_bClosed) return;
    if (!m_bLoaded) {
        // Set before Load, so a Tick that arrives while loading does not load a second time.
        m_bLoaded = true;
        if (!m_setup.layout.empty()) LoadDlgLayout(m_setup.layout);
        Load();
        if (!m_setup.closeButton.empty()) m_closeControl = OnClick(m_setup.closeButton, [this] { Close(); });
        // The effects come after Load, which may still change them with SetEffects.
        OnHide();
        PlayOpenEffect();
        return;
    }
    Update();
    TickScope();
    if (HasLostLayout() && Dialogs().IsEmpty()) SetClosed();
}

void CDlgBase::OnEscape() {
    if (IsClosing()) return;
    // A dialog that names no close control closes as its own Close would; one that keeps to its buttons says so.
    CCtlBase* control = m_setup.closeOnEscape ? nullptr : m_closeControl.Get();
    if (control) control->OnClick.Invoke(0, control, 0);
    else Close();
}

void CDlgBase::LoadDlgLayout(std::string_view path) {
    SelectPack(kUiPack);
    m_layout = CQelUIMgr::Get().LoadLayout(m_setup.layer, path, m_setup.disableScreen);
}

// m_layout stays Shared until LoadDlgLayout stores an id, so a dialog that has loaded nothing does
// not count as having lost its layout.
bool CDlgBase::HasLostLayout() const {
    return m_layout != LayoutId::Shared && !CQelUIMgr::Get().IsLayoutLoaded(m_setup.layer, m_layout);
}

std::optional<LayoutId> CDlgBase::GetLayoutView() const {
    return HasLostLayout() ? std::nullopt : std::optional(m_layout);
}

// Builds both effects but counts and starts only the opening one; the closing one waits in
// m_closeEffects for Close. Fade with Scale thus leaves two running and two waiting.
template <class Effect>
void CDlgBase::AddEffectPair(const typename Effect::Params& opening, const typename Effect::Params& closing) {
    Effect& open = AddEffect<Effect>(*m_mainWindow.Get(), opening);
    Effect& close = AddEffect<Effect>(*m_mainWindow.Get(), closing);
    for (Effect* effect : {&open, &close}) Listen(effect->OnFinish, [this] { OnEffectEnd(); });
    m_closeEffects.emplace_back(&close);
    ++m_nEffectsRunning;
    open.Restart();
}

void CDlgBase::PlayOpenEffect() {
    m_mainWindow = FindOptional("WinMainEffect");
    // Without the window there is nothing to animate. Clearing the effects also makes PlaySound
    // choose the extrude sound, even if Rotate was asked for.
    if (!m_mainWindow) m_setup.effects = DlgEffect::None;
    if (m_setup.effects != DlgEffect::None) m_mainWindow.Disable();

    const DlgMotion& motion = m_setup.motion;
    if (Has(m_setup.effects, DlgEffect::Fade)) {
        const EffectTiming timing{.stepPeriod = kTweenStepMs, .duration = motion.fadeMs};
        AddEffectPair<CAlphaBlendEffect>({0.0f, 1.0f, timing}, {1.0f, motion.closedAlpha, timing});
    }
    if (Has(m_setup.effects, DlgEffect::Rotate)) {
        const EffectTiming timing{.stepPeriod = kRotationStepMs, .duration = motion.rotationMs};
        const Vec3 axis{0, 0, 1};
        // With the default startAngle of 270 the opening gets 270 and 360, the closing 0 and 270 -
        // 180 = 90. As 360 and 0 are the same position, closing begins where opening ended.
        AddEffectPair<CCircumgyrateEffect>({motion.centre, axis, motion.startAngle, 360.0f, timing},
                                           {motion.centre, axis, 0.0f, motion.startAngle - 180.0f, timing});
    }
    if (Has(m_setup.effects, DlgEffect::Scale)) {
        const EffectTiming timing{.stepPeriod = kTweenStepMs, .duration = motion.scaleMs};
        const Vec2 full{1, 1};
        AddEffectPair<CScaleEffect>({motion.centre, motion.startScale, full, timing},
                                    {motion.centre, full, motion.startScale, timing});
    }
    PlaySound();
}

void CDlgBase::OnEffectEnd() {
    // The zero test keeps the unsigned counter from wrapping. With two effects the first end takes
    // it from 2 to 1 and returns; the second reaches 0 and goes on.
    if (m_nEffectsRunning == 0 || --m_nEffectsRunning > 0 || m_bClosed) return;
    if (m_bClosing) return SetClosed();
    m_mainWindow.Enable();
    OnShow();
}

void CDlgBase::Close() {
    if (IsClosing()) return;
    m_bClosing = true;
    // Effects stand still on a hidden window, so such a dialog would never finish closing.
    const bool animated = !m_closeEffects.empty() && m_nEffectsRunning == 0 && m_mainWindow.IsVisible();
    if (animated) {
        m_mainWindow.Disable();
        OnHide();
        // The full number is set before any effect starts, so one that finishes immediately cannot
        // bring the counter to zero while others have yet to start.
        m_nEffectsRunning = m_closeEffects.size();
        for (const EffectRef<>& effect : m_closeEffects) effect.Start();
    } else {
        SetClosed();
    }
    if (m_bLoaded) PlaySound();
}

void CDlgBase::PlaySound() const {
    if (m_setup.sound == DlgSound::Silent) return;
    if (m_setup.sound == DlgSound::Warning) PlaySE(Se::kWarning);
    else PlaySE(Has(m_setup.effects, DlgEffect::Rotate) ? Se::kFrameRound : Se::kFrameExtrude);
}
