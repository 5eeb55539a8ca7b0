#pragma once

#include <array>

#include "base/Delegate.h"
#include "note/NoteSetup.h"
#include "note/NoteView.h"
#include "note/field/Distortion.h"
#include "note/field/FrameList.h"
#include "system/render/Sprite2D.h"

/// The 2D effects of a note board: hits, words, the combo, the intro, banners and what items put over the notes. Each
/// kind has its own places in one table of slots, which are drawn in order. Periods are milliseconds for a frame.
class CGameEft {
public:
    explicit CGameEft(const NoteSetup& setup);

    /// A ".dge" list of the calling thread's pack (docs/formats/note-skins.md).
    bool LoadSet(std::string_view name);
    /// The 3D skin shows hits itself: they are then only told to the listeners.
    void SetDisabled(bool disabled) { m_bDisabled = disabled; }
    /// The words and the combo stand over the board in the middle, or else over the board at the left edge.
    bool IsCentred() const { return m_bCentred; }

    void StartHit(Vec2 at, int period, int lane);
    void StartHold(Vec2 at, int period, int lane);
    void EndHold(int lane);
    void StartLaneFlash(Vec2 at, int period, int lane);
    void StartKeyFlash(Vec2 at, int period, int lane);
    void StartJudgeText(JudgeText text, int period);
    void StartCombo(int period, int combo);
    void ClearCombo();
    void StartComboBurst(int index, int period, int value);

    IntroState GetIntroState() const { return m_intro; }
    void StartReady(int period);
    void StartGo(int period);
    void StartEndPicture(int frame, int period);
    void StartEndPicture2(int frame, int period);
    void StartBanner(int index, int period);

    void StartItemOverlay1(Vec2 at, int period, int piece);
    void StopItemOverlay1() { StopSlots(kSmoke, kSmokePieces); }
    void StartItemOverlay12(Vec2 at, int period, int piece);
    void StopItemOverlay12() { StopSlots(kClown, kClownPieces); }

    void UseShowTimeHits(bool on);
    void UseBigDrumHits(bool on);

    void Update();
    /// Begins and ends with the flat projection.
    void Render(const CPicSprite& sprite, const ActiveItem& item, uint32_t ringOptions) const;

    static constexpr int kSmokePieces = 5, kClownPieces = 15;

    CDelegateList<int> OnBannerEnd;
    CDelegateList<int, bool> OnHit;  ///< The lane, and whether it is held.
    CDelegateList<int> OnHoldEnd;

private:
    /// The first slot of each kind.
    enum SlotIndex {
        kHitCount = 100,
        kHold = 101,
        kHoldEnd = 109,
        kCombo = 110,
        kJudgeText = 111,
        kReady = 115,
        kGo = 116,
        kEndPicture = 117,
        kRoundPicture = 118,
        kLaneFlash = 119,
        kKeyFlash = 127,
        kSmoke = 135,
        kClown = 141,
        kBanner = 157,
        kBurst = 162,
        kSlotCount = 168
    };
    enum ListIndex { kHitList = 2, kDigitList = 12, kHoldList = 13, kRoundList = 17, kBurstList = 24, kListCount = 30 };
    static constexpr int kBannerCount = 4, kBurstKinds = 3, kEndPictureSteps = 50;

    struct Slot {
        Vec2 at;
        int list = 0;
        int period = 0;
        int frameCount = 0;
        int firstFrame = 0;  ///< Of the lane's share of the list.
        bool loop = false;

        bool active = false;
        int frame = 0;
        int cycles = 0;
        uint32_t stamp = 0;
        Vec2 jitter;
        float scale = 1;
    };

    const CFrameList& List(int index) const;
    Slot& Start(int slot, Vec2 at, int list, int period, bool loop = false);
    void StartShare(int slot, Vec2 at, int list, int period, int lane, bool loop);
    void StartSliding(int slot, int list, int frame, int period);
    void StopSlot(int slot);
    void StopSlots(int first, int count);
    void Step(int slot);
    Vec2 ComboPlace() const;

    // GameEftRender.cpp
    TextureHandle PictureOf(const Slot& slot) const { return List(slot.list)[slot.firstFrame + slot.frame]; }
    void RenderOverlays(const CPicSprite& sprite) const;
    void RenderSlot(const CPicSprite& sprite, int index, const ActiveItem& item, uint32_t ringOptions) const;
    void RenderEndPicture(const CPicSprite& sprite) const;
    void RenderBurst(const CPicSprite& sprite) const;
    void RenderCombo(const CPicSprite& sprite, uint32_t ringOptions) const;

    const NoteSetup& m_setup;
    const bool m_bCentred;
    std::array<CFrameList, kListCount> m_lists;
    CFrameList m_otherHits;  ///< Of show time, or of the big drum.
    bool m_bOtherHits = false;
    bool m_bDisabled = false;

    std::array<Slot, kSlotCount> m_slots;
    IntroState m_intro = IntroState::Idle;
    int m_nCombo = 0;
    int m_nBurstValue = 0;
    bool m_bComboLoops = false;
    uint32_t m_nBannerStamp = 0;
};
