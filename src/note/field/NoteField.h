#pragma once

#include <memory>

#include "note/field/BoardLayers.h"
#include "note/field/GameEft.h"
#include "note/field/JudgeKeys.h"
#include "note/field/NoteLayers.h"

class CNewNote;

/// Shows a note engine as a board of 2D pictures. It may be made on a loader thread, and leaves the note pack selected.
class CNoteField final : public CNoteView {
public:
    explicit CNoteField(CNewNote& engine);

    CGameEft& Effects() { return m_effects; }
    /// A control shows the notes in 3D instead; only the words, the combo and the like are left to this.
    void Set3DSkin(bool on);
    /// The sign beside the MoveUp panel: 1 to 3, or 0 for none.
    void SetMoveUpLevel(int level) { m_nMoveUpLevel = level; }

    const CNoteSkin& Skin() const { return m_skin; }
    bool LoadNoteSkin(std::string_view name) override { return m_skin.Load(name); }
    bool LoadHitEffectSet(std::string_view name) override { return m_effects.LoadSet(name); }
    void Update() override;
    void Render(bool drawEffects) override;

    IntroState GetIntroState() const override { return m_effects.GetIntroState(); }
    void StartReady() override { m_effects.StartReady(kSlowMs); }
    void StartGo() override { m_effects.StartGo(kSlowMs); }
    void StartEndPicture(int frame, int /*value*/) override { m_effects.StartEndPicture(frame, kSlowMs); }
    void StartRoundPicture(int frame) override { m_effects.StartEndPicture2(frame, kSlowMs); }
    void StartBanner(int index) override { m_effects.StartBanner(index, kBannerMs); }

    void StartHit(int lane) override { m_effects.StartHit(m_skin.Anchor(lane), kFastMs, lane); }
    void StartHold(int lane, int anchor) override { m_effects.StartHold(m_skin.Anchor(anchor), kFastMs, lane); }
    void EndHold(int lane) override { m_effects.EndHold(lane); }
    void StartKeyFlash(int lane) override { m_effects.StartKeyFlash(m_skin.Anchor(lane), kFastMs, lane); }
    void StartJudgeText(JudgeText text, int period) override { m_effects.StartJudgeText(text, period); }
    void StartCombo(int period, int combo) override { m_effects.StartCombo(period, combo); }
    void ClearCombo() override { m_effects.ClearCombo(); }
    void StartComboBurst(int index, int value) override { m_effects.StartComboBurst(index, kFastMs, value); }

    void SetLook(NoteLook look) override;
    void UseBigDrumHits(bool big) override { m_effects.UseBigDrumHits(big); }
    void ShowItemOverlay1(bool show) override;
    void ShowItemOverlay12(bool show) override;

private:
    static constexpr int kFastMs = 30, kBannerMs = 50, kSlowMs = 100, kOverlayMs = 250;

    void DrawLayers(const FieldFrame& frame);

    const NotePlay& m_play;
    BoardPictures m_pictures;
    CNoteSkin m_skin;
    CGameEft m_effects;
    CJudgeKeys m_keys;
    CTiltedScroll m_scroll;
    CBarLineCycle m_barLines;
    CPicSprite m_sprite;
    bool m_b3DSkin = false;
    int m_nMoveUpLevel = 0;
};

/// For CNotesShow.
std::unique_ptr<CNoteView> MakeNoteField(CNewNote& engine);
