/*
 * Joins a note engine's play state to the pictures, keys and effects that show it. Update moves
 * the animations on, and Render reads the play state and draws from back to front: the board
 * layers, under the tilt camera where the setup asks for it, then the effects. With a 3D skin or
 * after game over the board is left out and at most the effects are drawn.
 */
#include "note/field/NoteField.h"

#include "note/NewNote.h"
#include "note/field/NoteCamera.h"
#include "system/InstanceMgr.h"
#include "system/render/RenderStateBlockD3D.h"

// The other members are built from m_play.setup, so m_play must stay declared before them. The
// play state and the callback refer to the engine, which has to outlive this object.
CNoteField::CNoteField(CNewNote& engine)
    : m_play(engine.Play()), m_pictures(m_play.setup), m_skin(m_play.setup), m_effects(m_play.setup) {
    m_effects.OnBannerEnd.Add([&engine](int banner) { engine.OnEffectEvent(banner); });
}

std::unique_ptr<CNoteView> MakeNoteField(CNewNote& engine) {
    return std::make_unique<CNoteField>(engine);
}

void CNoteField::Set3DSkin(bool on) {
    m_b3DSkin = on;
    m_effects.SetDisabled(on);
}

void CNoteField::SetLook(NoteLook look) {
    m_skin.SetLook(look);
    m_effects.UseShowTimeHits(look != NoteLook::Normal);
}

void CNoteField::ShowItemOverlay1(bool show) {
    constexpr Vec2 kPieces[CGameEft::kSmokePieces] = {{174, 197}, {9, 88}, {39, 112}, {21, 180}, {117, 96}};
    if (!show) return m_effects.StopItemOverlay1();
    const NoteSetup& setup = m_play.setup;
    const float further = setup.specialMode == RoomSpecialMode::MonsterHunt ? 60 : 0;
    // The pieces hang from the board's left edge, starting at y 0 for Up and 200 otherwise; a
    // monster hunt moves them 60 further out, to -60 or 260.
    const Vec2 origin{static_cast<float>(setup.BoardX()),
                      setup.direction == NoteDirection::Up ? -further : 200 + further};
    for (int piece = 0; piece < CGameEft::kSmokePieces; ++piece)
        m_effects.StartItemOverlay1(origin + kPieces[piece], kOverlayMs, piece);
}

void CNoteField::ShowItemOverlay12(bool show) {
    if (!show) return m_effects.StopItemOverlay12();
    const NoteSetup& setup = m_play.setup;
    const Vec2 at{static_cast<float>(setup.BoardX() + 1), setup.direction == NoteDirection::Up ? 150.0f : 80.0f};
    // All pieces share one place, as the effects draw a single one of them at a time.
    for (int piece = 0; piece < CGameEft::kClownPieces; ++piece) m_effects.StartItemOverlay12(at, kOverlayMs, piece);
}

void CNoteField::Update() {
    m_keys.Update(m_play, LocalTime().Now());
    m_scroll.Update(m_play);
    m_effects.Update();
}

void CNoteField::Render(bool drawEffects) {
    if (m_play.state != NotePlayState::Playing || !m_play.chart) return;
    // Both objects last until Render returns, by the early return too.
    const CRenderStateScope states;
    const CViewScope view;
    SetNote2DProjection();

    if (m_play.gameOver || m_b3DSkin) {
        // Here the effects get an empty item instead of the active one. After game over they stop
        // as well once the intro has reached GoDone.
        if (drawEffects && !(m_play.gameOver && GetIntroState() == IntroState::GoDone))
            m_effects.Render(m_sprite, {}, m_play.ringOptions);
        return;
    }

    const NoteSetup& setup = m_play.setup;
    const uint32_t now = LocalTime().Now();
    const ActiveItem item{m_play.items.GetActiveKind(), now - m_play.items.GetActiveStamp()};
    // One time and one item for all layers, so that they agree within a frame.
    const FieldFrame frame{m_play, setup, m_pictures, m_skin, m_sprite, now, item};

    if (setup.IsTilted() && setup.roomKind == RoomMode::Battle) DrawItemSlots(frame);
    if (setup.IsTilted()) SetTiltCamera(setup);
    DrawLayers(frame);
    if (setup.roomKind == RoomMode::GemBattle) DrawGemBoard(frame);
    // The effects expect the flat view at their start and set the tilt themselves.
    if (setup.IsTilted()) EndTiltCamera();

    if (drawEffects) m_effects.Render(m_sprite, item, m_play.ringOptions);
    if (setup.roomKind == RoomMode::GemBattle) DrawGemOverlay(frame);
}

void CNoteField::DrawLayers(const FieldFrame& frame) {
    const bool blind = frame.item.kind == Attack::kBlind;
    if (frame.setup.kelpoCharts) {
        DrawKelpoBack(frame);
        DrawNotes(frame, m_barLines);
        DrawKelpoFront(frame);
        if (!blind) m_keys.DrawJudgeKeys(frame);
    } else if (frame.setup.playMode == PlayMode::MoveUp) {
        const MoveUpBlock block(m_play);
        // Without a marker in this measure or the next, even the board is left out.
        if (!block.panel) return;
        DrawMoveUpBoard(frame);
        DrawMoveUpNotes(frame, block);
        DrawMoveUpKeys(frame, block, m_nMoveUpLevel);
    } else {
        // The keys lie under the notes here, but over them with Kelpo charts.
        DrawBoard(frame, m_scroll);
        if (!blind) m_keys.DrawJudgeKeys(frame);
        DrawNotes(frame, m_barLines);
    }
}
