#pragma once

#include <array>
#include <memory>
#include <vector>

#include "2DControl/controls/CtlDragView.h"
#include "note/chart/NoteEvent.h"
#include "system/config/ClientConfig.h"
#include "system/effect/EffectHandle.h"
#include "system/render/Renderable.h"
#include "system/render/SceneNode.h"
#include "system/render/TextureMgr.h"

class CGameEft;
class CHierarchyRes;
class CMeshRes;
class CModelNode;
class CMotionRes;
class CNewNote;
class CNoteField;
class CNotesShow;
struct NotePlay;

namespace Ctl2D {

/// The 3D note board of the play screens: the chart of a running note engine as models on a board of four lanes,
/// drawn inside the control's rectangle. It shows the chart that the engine has parsed, and follows the engine's clock
/// and grades. Its models hang under a node of its own and never enter the scene. A new song needs a new control; the
/// notes show must outlive it.
class CCtlNotesShow final : public CCtlDragView {
public:
    enum class Variant : uint8_t { Normal, SmallNotes };

    /// Board units; the root shows them at kRootScale.
    static constexpr float kRootScale = 0.39375f, kLaneStep = 26.8f, kFirstLaneX = -40.2f, kJudgeLineY = 92;
    static constexpr float kUnitsPerTick = 0.8f, kVisibleReach = 120;
    static constexpr int kLanes = 4;

    /// A model of the board that stands for a note of the chart.
    struct ShownNote {
        int measure = 0, channel = 0, index = 0;  ///< Where the engine keeps its grade.
        int lane = 0;
        NoteKind kind = NoteKind::Plain;  ///< LongStart is the head of a long note, LongEnd its body.
        int textureSet = 0;               ///< Of a tap: by its place in the beat. Of a long body: 1 once it is held.
        float distance = 0;               ///< From the chart's start along the board.
        float length = 0;                 ///< Of a long body, which lies from its end back to its start.
        float left = 0;                   ///< What is left of a long body once its head has passed the judge line.
        int start = 0;                    ///< Its chart position; a long body's is that of its head.
        CModelNode* node = nullptr;       ///< Null if the models are missing.
        CModelNode* overlay = nullptr;    ///< The turning top of a small note, which goes with it.
    };

    explicit CCtlNotesShow(Variant variant = Variant::Normal);
    ~CCtlNotesShow() override;

    /// The field as a play screen shows it for the player's scroll direction: the whole screen, notes at 1.1, under
    /// the board's words, attached to `show` and loaded with its chart. Null if the chart cannot be shown.
    static std::unique_ptr<CCtlNotesShow> ForPlay(CNotesShow& show, NoteDirection direction);

    /// 1, or -1 for a board whose notes run down. Before LoadNote.
    void SetDirection(int direction) { m_nDirection = direction < 0 ? -1 : 1; }
    void SetNoteScale(float scale) { m_fNoteScale = scale; }
    /// Radians; the hit effects lean with it.
    void SetBoardTilt(float radians) { m_fBoardTilt = radians; }
    /// The board that scrolls its texture, for the tilted option with notes running down.
    void SetScrollingBoard(bool scrolling) { m_bScrollingBoard = scrolling; }
    /// Moves the board and its effects sideways by screen pixels, from the middle of the control.
    void SetBoardShift(float pixels);

    bool Create(const Rect& rect);
    /// Once. The engine's hits reach this control from now on.
    void Attach(CNotesShow& show);
    /// Builds the models of the engine's chart; the engine's own board then shows only its words, combo and the like.
    /// False without a chart, or past 500 measures.
    bool LoadNote();
    bool IsLoaded() const { return m_bLoaded; }

    void PlaySideEffects();
    /// Once; a judge line that is flashing goes on.
    void FlashJudgeLine(int lane);
    void StopEffects();
    void OnLaneHit(int lane, bool held);
    void OnLaneEffect(int lane);

    bool OnInput(const UIEvent& event) override;
    /// Follows the engine: the clock, judged notes and held long notes.
    void OnUpdate() override;
    bool Render(const CSpriteWindow* parent) override;
    void SetVisible(bool visible) override;

    const std::vector<ShownNote>& GetNotes() const { return m_notes; }
    /// Where a note is now, along the board, or where the judge lines wait for the notes.
    float BoardYOf(const ShownNote& note) const;
    /// How opaque a note is at this place on a board whose notes run down the tilted option: 0 at the far end.
    /// The whole of a note takes the value at its middle (a long body: at its nearer end).
    static int FadeAlphaAt(float boardY);
    float JudgeLineBoardY() const { return static_cast<float>(m_nDirection) * kJudgeLineY; }
    float GetYaw() const { return m_fYaw; }
    float GetPitch() const { return m_fPitch; }
    float GetZoom() const { return m_fZoom; }

private:
    struct Painter final : IRenderable {
        explicit Painter(CCtlNotesShow& owner) : owner(owner) {}
        void Render() override { owner.DrawModels(); }
        CCtlNotesShow& owner;
    };
    /// Draws nothing: effects are drawn in its view.
    struct EffectStage final : IRenderable {
        void Render() override {}
    };
    struct Resources {
        std::shared_ptr<CMeshRes> note, secondNote, specialNote, judgeLine, board;
        std::shared_ptr<CHierarchyRes> noteSkeleton, secondSkeleton, specialSkeleton, longSkeleton, judgeSkeleton,
            boardSkeleton;
        std::shared_ptr<CMotionRes> judgeMotion, specialMotion, secondMotion;
        std::array<std::array<CTextureRef, 4>, 3> notes;
        std::array<std::array<CTextureRef, 2>, 2> longNotes;
        std::array<CTextureRef, 3> judgeLines;
    };

    void LoadResources();
    void PlaceJudgeLines();
    void AddNote(const ShownNote& note);
    void AddSpecialNotes();
    CModelNode* AddModel(CSceneNode& parent, std::shared_ptr<CMeshRes> mesh,
                         const std::shared_ptr<CHierarchyRes>& skeleton, const Vec3& at, const Quat& turn);
    void Follow();
    /// Brings a long body up to date; false once the note has left.
    bool StaysOnBoard(ShownNote& note, const NotePlay& play, float position) const;
    /// The engine has ended or plays on unseen.
    bool IsEngineDone() const;
    void DrawModels();
    void OnDrag(int code, int packedPoint);
    void PlayLaneEffect(int lane, int kind, float scale, bool turned);

    const Variant m_variant;
    int m_nDirection = 1;
    float m_fNoteScale = 1;
    float m_fSpeed = 1;
    float m_fBoardTilt = 0;
    float m_fShiftX = 0;  ///< As seen.
    bool m_bScrollingBoard = false;
    bool m_bLoaded = false;
    bool m_bSpecialNotesBuilt = false;
    CNotesShow* m_pShow = nullptr;
    CNoteField* m_pField = nullptr;  ///< Null for a board that is not drawn.

    Resources m_res;
    CSceneNode m_root;
    CModelNode* m_pBoard = nullptr;
    std::array<CModelNode*, kLanes> m_judgeLines{};
    std::array<CSceneNode*, kLanes> m_lanes{};  ///< Carry the notes along as the song goes.
    std::vector<ShownNote> m_notes;
    /// The marks of the chain notes, and the tops of small notes.
    struct SpecialNote {
        int lane = 0;
        CModelNode* node = nullptr;
    };
    std::vector<SpecialNote> m_specialNotes;

    Painter m_painter{*this};
    EffectStage m_effectStage;
    std::array<CEffectHandle, kLanes> m_laneEffects;
    std::array<CEffectHandle, 2> m_sideEffects;

    float m_fYaw = 0, m_fPitch = 0, m_fZoom = 1;
    Vec2 m_lastDrag;
    float m_fLastZoomDrag = 0;

    // Last, so that no callback reaches a control that is half gone.
    CLifetime m_subscriptions;
};

}  // namespace Ctl2D
