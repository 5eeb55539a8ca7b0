/*
 * Shows a chart's first four lanes as 3D models that run towards fixed judge lines. Create, Attach
 * and LoadNote must come in that order, with direction, scale and tilt set before loading;
 * LoadNote then builds all the models once from the chart. From there OnUpdate shifts the lane
 * nodes to the play clock and drops notes by what the judging wrote, while DrawModels picks
 * textures, fades and clips. The scene nodes own the models, and the note lists hold plain
 * pointers into them. Effects live outside the scene, so they apply the root's scale and shift
 * themselves.
 */
#include "note/field/CtlNotesShow.h"

#include "base/Format.h"
#include "note/NotesShow.h"
#include "note/field/NoteField.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/input/UIEvent.h"
#include "system/render/MeshFormat.h"
#include "system/render/MeshMaterial.h"
#include "system/render/MeshRes.h"
#include "system/render/ModelNode.h"
#include "system/render/RenderStateBlockD3D.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/ResourceMgr.h"

namespace Ctl2D {

namespace {

constexpr const char* kNotePack = "Datas\\3DNotes.bin";
constexpr int kMostMeasures = 500;
constexpr uint32_t kFrameMs = 200;
// A drag of 100 pixels turns the view by 40 degrees or changes the zoom by 0.1.
constexpr float kDegreesPerPixel = 0.4f, kZoomPerPixel = 0.001f;
constexpr float kLeastPitch = -30, kMostPitch = 15, kLeastZoom = 0.8f, kMostZoom = 1.2f;
constexpr int kSideEffect = 39, kHit = 58, kHeld = 59, kHoldEnd = 60, kSmallHit = 62, kSmallHeld = 63;
constexpr float kEffectScale = 18, kSmallEffectScale = 10;
/// Where a note that runs down the tilted board starts to come out of nothing, as seen (at the root's scale); it is
/// whole kFadeRange nearer.
constexpr float kFadeStart = 40, kFadeRange = 24, kAlphaPerUnit = 10.625f;

/// The files of each variant.
struct VariantFiles {
    // Names with %d are formats. The long note list takes two numbers in the first variant and one
    // in the second, and LoadResources passes arguments to match. The rows of kFiles must stay in
    // the order of the Variant values, which index them.
    const char *note, *noteSkeleton, *longNote, *longSkeleton, *judgeLine, *judgeSkeleton, *judgeMotion;
    const char *notes, *notes1, *notes2, *longList, *judgeList;
};
constexpr VariantFiles kFiles[] = {
    {"notes.msh", "notes.hrc", "long.msh", "long.hrc", "judgeline.msh", "judgeline.hrc", "judgeline.mot",
     "notes_%d.dds", "notes1_%d.dds", "notes2_%d.dds", "long_%d_%d.dds", "judgeline_%d.dds"},
    {"snotes1.msh", "snotes1.hrc", "slong1.msh", "slong1.hrc", "sjudgeline1.msh", "sjudgeline1.hrc", "sjudgeline1.mot",
     "snotes1_%d_.dds", "snotes1_%d_.dds", "snotes1_%d_.dds", "slong1_%d.dds", "sjudgeline1_%d_.dds"},
};

float LaneX(int lane) {
    return CCtlNotesShow::kFirstLaneX + CCtlNotesShow::kLaneStep * static_cast<float>(lane);
}

Quat QuarterTurnX() {
    return Quat::RotationAxis({1, 0, 0}, -kPi / 2);
}

/// For a board whose notes run down: stood up, then turned half about the view.
Quat StandUpsideDown() {
    return QuarterTurnX() * Quat::RotationAxis({0, 0, 1}, kPi);
}

/// Each lane's arrow points its own way on the upright board.
Quat LaneTurn(int lane) {
    constexpr float kDegrees[CCtlNotesShow::kLanes] = {-90, 180, 0, 90};
    return Quat::RotationAxis({0, 1, 0}, ToRadians(kDegrees[lane])) * QuarterTurnX();
}

/// 0 on the beat, 1 on an eighth between, 2 on the sixteenths.
int TextureSetOf(int tick) {
    constexpr int kTicksPerSixteenth = 12;
    // The place within a beat of 48 ticks: tick 12 gives 1 and set 2, tick 24 gives 2 and set 1,
    // tick 36 gives 3 and set 2. A tick between sixteenths counts as the one before it, so tick 8
    // still gets set 0.
    const int place = tick / kTicksPerSixteenth % 4;
    return place == 0 ? 0 : place == 2 ? 1 : 2;
}

CTextureRef LoadTexture(const std::string& name) {
    return CTextureRef(CTextureMgr::Get().LoadTexture(name));
}

/// What an orthographic view of the control shows across, as seen.
constexpr float kViewWidth = 128;

EffectCamera CameraFor(const Rect& rect) {
    // The width seen is fixed and the height follows the control's shape: 800 by 600 pixels show
    // 128 by 96 units. A width of 0 is taken as 1 to avoid dividing by zero.
    const float height = kViewWidth * static_cast<float>(rect.Height()) / static_cast<float>(std::max(rect.Width(), 1));
    return {Matrix::LookAt({0, 0, -110}, {}, {0, 1, 0}), Matrix::Ortho(kViewWidth, height, 1, 1000)};
}

}  // namespace

// Returns null if LoadNote refuses the chart. Any direction other than Up counts as running down,
// and the tilted one also gets the tilt and the scrolling board.
std::unique_ptr<CCtlNotesShow> CCtlNotesShow::ForPlay(CNotesShow& show, NoteDirection direction) {
    constexpr float kNoteScale = 1.1f, kTilt = 0.87266463f;  // 50 degrees
    const bool tilted = direction == NoteDirection::Tilted;
    auto field = std::make_unique<CCtlNotesShow>();
    field->SetDirection(direction == NoteDirection::Up ? 1 : -1);
    field->SetNoteScale(kNoteScale);
    field->SetBoardTilt(tilted ? kTilt : 0);
    field->SetScrollingBoard(tilted);
    // The tilted board stays in the middle too: moved off the screen's edge, its orthographic view would show nothing.
    field->Create({0, 0, kScreenWidth, kScreenHeight});
    field->Attach(show);
    // Where the board's words are, over the board at the left edge in some rooms.
    constexpr float kLeftBoardShift = 170 - 413;
    // This waits until after Create, because SetBoardShift converts pixels by the control's width,
    // and after Attach, because that finds the field.
    if (field->m_pField && !field->m_pField->Effects().IsCentred()) field->SetBoardShift(kLeftBoardShift);
    if (!field->LoadNote()) return nullptr;
    return field;
}

CCtlNotesShow::CCtlNotesShow(Variant variant) : m_variant(variant) {
    m_root.SetScale(kRootScale, kRootScale, kRootScale);
    OnClick.Add(m_subscriptions, [this](int code, CCtlBase*, int point) { OnDrag(code, point); });
}

CCtlNotesShow::~CCtlNotesShow() {
    // The handles play into m_effectStage, a member of this object, so they are stopped while it
    // still exists.
    StopEffects();
    m_root.DeleteChildren();
}

// Moves the root only. Effects add m_fShiftX when they are placed, so one that is already playing
// keeps its old place.
void CCtlNotesShow::SetBoardShift(float pixels) {
    m_fShiftX = pixels * kViewWidth / static_cast<float>(std::max(GetWidth(), 1));
    m_root.SetPositionXYZ(m_fShiftX, 0, 0);
}

bool CCtlNotesShow::Create(const Rect& rect) {
    return CCtlDragView::Create("", rect);
}

void CCtlNotesShow::Attach(CNotesShow& show) {
    // Only the first show is taken; a second call would otherwise subscribe to the hits twice.
    if (m_pShow) return;
    m_pShow = &show;
    m_pField = dynamic_cast<CNoteField*>(&show.Engine().View());
    // Without a CNoteField as view the control hears of no hits, but LoadNote still works, as it
    // needs only the show.
    if (!m_pField) return;
    m_pField->Effects().OnHit.Add(m_subscriptions, [this](int lane, bool held) { OnLaneHit(lane, held); });
    m_pField->Effects().OnHoldEnd.Add(m_subscriptions, [this](int lane) { OnLaneEffect(lane); });
}

// Reads the variant, the direction and the scrolling flag, so those must be final by now.
void CCtlNotesShow::LoadResources() {
    const VariantFiles& files = kFiles[static_cast<int>(m_variant)];
    const bool small = m_variant == Variant::SmallNotes;
    CResourceMgr& resources = CResourceMgr::Get();
    m_res.note = resources.GetMesh(files.note);
    m_res.noteSkeleton = resources.GetHierarchy(files.noteSkeleton);
    m_res.longSkeleton = resources.GetHierarchy(files.longSkeleton);
    m_res.judgeLine = resources.GetMesh(files.judgeLine);
    m_res.judgeSkeleton = resources.GetHierarchy(files.judgeSkeleton);
    m_res.judgeMotion = resources.GetMotion(files.judgeMotion);
    m_res.specialNote = resources.GetMesh("fnotes.msh");
    m_res.specialSkeleton = resources.GetHierarchy("fnotes.hrc");
    m_res.specialMotion = resources.GetMotion("fnotes.mot");
    if (small) {
        m_res.secondNote = resources.GetMesh("snotes2.msh");
        m_res.secondSkeleton = resources.GetHierarchy("snotes2.hrc");
        m_res.secondMotion = resources.GetMotion("snotes2.mot");
    }
    const char* sets[] = {files.notes, files.notes1, files.notes2};
    for (size_t set = 0; set < m_res.notes.size(); ++set) {
        // The small variant has two pictures per set. They are stored as 0, 1, 0, 1, so DrawModels
        // can count to four for both variants.
        for (size_t frame = 0; frame < 4; ++frame)
            m_res.notes[set][frame] = LoadTexture(Format(sets[set], small ? frame % 2 : frame));
    }
    for (int list = 0; list < 2; ++list) {
        // The first index is the look, 0 at rest and 1 while held. The second one is used as a
        // material of the mesh when drawing, not as a step of an animation. The small variant
        // loads the same pair for both looks.
        for (int frame = 0; frame < 2; ++frame)
            m_res.longNotes[list][frame] =
                LoadTexture(small ? Format(files.longList, frame) : Format(files.longList, list, frame));
    }
    for (int frame = 0; frame < 3; ++frame) m_res.judgeLines[frame] = LoadTexture(Format(files.judgeList, frame));

    // A board that runs down and lies tilted has its own picture.
    const bool flat = m_nDirection == 1 || !m_bScrollingBoard;
    m_res.board = resources.GetMesh(flat ? "notes_board.msh" : "notes_board2.msh");
    m_res.boardSkeleton = resources.GetHierarchy("judgeline.hrc");
}

// The parent owns the new node and the caller gets a plain pointer, valid until the node is
// removed. It is null when no model could be made, so callers check it.
CModelNode* CCtlNotesShow::AddModel(CSceneNode& parent, std::shared_ptr<CMeshRes> mesh,
                                    const std::shared_ptr<CHierarchyRes>& skeleton, const Vec3& at, const Quat& turn) {
    auto node = CreateModelNode(std::move(mesh), skeleton);
    if (!node) return nullptr;
    node->SetPosition(at);
    node->SetRotation(turn);
    node->SetScale(m_fNoteScale, m_fNoteScale, m_fNoteScale);
    return &parent.AddChild(std::move(node));
}

void CCtlNotesShow::PlaceJudgeLines() {
    if (m_pBoard = AddModel(m_root, m_res.board, m_res.boardSkeleton, {},
                            m_nDirection == 1 ? QuarterTurnX() : StandUpsideDown());
        m_pBoard) {
        constexpr float kBoardScale = 0.39f;
        // Replaces the note scale that AddModel has just set.
        m_pBoard->SetScale(kBoardScale, kBoardScale, kBoardScale);
        if (m_bScrollingBoard && m_nDirection == -1) m_pBoard->GetInstance().SetUVScroll(0, 0, 0.2f);
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        // Lane nodes carry the notes and are moved by Follow. The judge lines hang from the root
        // instead, which is why they stay in place.
        m_lanes[lane] = &m_root.AddChild(std::make_unique<CSceneNode>());
        m_judgeLines[lane] =
            AddModel(m_root, m_res.judgeLine, m_res.judgeSkeleton, {LaneX(lane), JudgeLineBoardY(), 0}, LaneTurn(lane));
    }
}

bool CCtlNotesShow::LoadNote() {
    // Loads once only. The refusals come before anything is built, so a refused call can be
    // repeated later.
    if (!m_pShow || m_bLoaded) return false;
    const CNewNote& engine = m_pShow->Engine();
    const auto& chart = engine.Play().chart;
    if (!chart || chart->GetMeasureCount() > kMostMeasures) return false;
    // The speed is fixed here. Distances are computed with it and Follow moves the lanes with it;
    // if the two differed, notes would miss the judge line at their time.
    m_fSpeed = engine.GetSpeed();

    const CPackScope pack(kNotePack);
    LoadResources();
    PlaceJudgeLines();

    // The head that is still waiting for its end, for each lane.
    std::array<std::optional<ShownNote>, kLanes> openLong;
    for (int measure = 0; measure <= chart->GetMeasureCount(); ++measure) {
        for (int lane = 0; lane < kLanes; ++lane) {
            const CNotePackage* package = chart->GetPackage(measure, Channel::OfLane(lane));
            if (!package) continue;
            const int count = package->GetCount();
            for (int index = 0; index < count; ++index) {
                const NoteEvent event = package->slots[index].event;
                if (!event) continue;
                // The tick is rounded down while the distance below keeps the exact fraction. Slot
                // 4 of 5 has tick 192 * 4 / 5 = 153, but is placed at 0.8 of the measure, which is
                // 153.6 ticks.
                const int tick = kTicksPerMeasure * index / count;
                ShownNote note{.measure = measure, .channel = package->channel, .index = index, .lane = lane};
                note.start = measure * kTicksPerMeasure + tick;
                note.distance = m_fSpeed * kUnitsPerTick * kTicksPerMeasure *
                                (static_cast<float>(measure) + static_cast<float>(index) / static_cast<float>(count));
                note.textureSet = TextureSetOf(tick);
                // Kind() yields two bits, so it can also be 1, a value without a name; that is
                // shown as a plain note.
                note.kind = event.Kind() == NoteKind::LongEnd || event.Kind() == NoteKind::LongStart ? event.Kind()
                                                                                                     : NoteKind::Plain;
                if (note.kind == NoteKind::LongEnd) {
                    // An end without a head has no length and is dropped.
                    if (!openLong[lane]) continue;
                    note.length = note.left = note.distance - openLong[lane]->distance;
                    // The body takes over its head's start, because StaysOnBoard finds the record
                    // of a long note by lane and start. Its distance remains that of the end. With
                    // the head at 30 and the end at 50, the length is 20.
                    note.start = openLong[lane]->start;
                    note.textureSet = 0;
                    openLong[lane].reset();
                } else if (note.kind == NoteKind::LongStart) {
                    // A second head before any end takes the place of the first, which is still
                    // shown as a head but gets no body.
                    openLong[lane] = note;
                }
                AddNote(note);
            }
        }
    }
    if (m_pField) m_pField->Set3DSkin(true);
    m_root.UpdateTransform(true);  // placed before the first update
    m_bLoaded = true;
    return true;
}

void CCtlNotesShow::AddNote(const ShownNote& shown) {
    ShownNote& note = m_notes.emplace_back(shown);
    // In lane coordinates a later note lies further against the direction of travel, and it never
    // moves within its lane; Follow moves the whole lane.
    const float x = LaneX(note.lane), y = -static_cast<float>(m_nDirection) * note.distance;
    CSceneNode& lane = *m_lanes[note.lane];
    if (note.kind == NoteKind::LongEnd) {
        // AddModel scales the node by the note scale, so the mesh is made shorter by the same
        // factor: at 1.1, a length of 22 asks for a mesh of 20, which is seen as 22 again.
        const float length = note.length / m_fNoteScale;
        const Quat turn = m_nDirection == 1 ? QuarterTurnX() : StandUpsideDown();
        const char* name = kFiles[static_cast<int>(m_variant)].longNote;
        note.node =
            AddModel(lane, CResourceMgr::Get().GetLongNoteMesh(name, length), m_res.longSkeleton, {x, y, 0}, turn);
        if (note.node) note.node->GetInstance().DisableCulling();
        return;
    }
    const bool small = m_variant == Variant::SmallNotes;
    // The z of -2 keeps heads and plain notes off the plane of the bodies and judge lines at 0.
    // Small notes are not turned by lane.
    note.node =
        AddModel(lane, m_res.note, m_res.noteSkeleton, {x, y, -2}, small ? QuarterTurnX() : LaneTurn(note.lane));
    if (small) {
        if (CModelNode* second = AddModel(lane, m_res.secondNote, m_res.secondSkeleton, {x, y, -2}, QuarterTurnX())) {
            second->PlayMotion(m_res.secondMotion);
            // The second model is listed twice: m_specialNotes gets it drawn, and note.overlay
            // lets Follow remove it together with its note.
            m_specialNotes.push_back({note.lane, second});
            note.overlay = second;
        }
    }
}

// Unlike the overlays of small notes, these models belong to no ShownNote. Follow does not remove
// them; they simply pass out of the visible reach.
void CCtlNotesShow::AddSpecialNotes() {
    m_bSpecialNotesBuilt = true;
    const CPackScope pack(kNotePack);
    for (const ChainNote& chain : m_pShow->Engine().Marks().GetChain()) {
        // A channel that is not one of the first four lanes has no lane node to hang from.
        const int lane = chain.channel - Channel::kFirstLane;
        if (lane < 0 || lane >= kLanes) continue;
        const float y =
            -static_cast<float>(m_nDirection) * static_cast<float>(chain.position) * m_fSpeed * kUnitsPerTick;
        if (CModelNode* node = AddModel(*m_lanes[lane], m_res.specialNote, m_res.specialSkeleton, {LaneX(lane), y, -2},
                                        QuarterTurnX())) {
            node->PlayMotion(m_res.specialMotion);
            m_specialNotes.push_back({lane, node});
        }
    }
}

// The place as seen from the root, before its scale. When the clock reaches the note, its distance
// and the lane's travel cancel out and only kJudgeLineY, signed by the direction, is left.
float CCtlNotesShow::BoardYOf(const ShownNote& note) const {
    const CSceneNode& lane = *m_lanes.at(note.lane);
    return lane.GetPosition().y - static_cast<float>(m_nDirection) * note.distance;
}

void CCtlNotesShow::OnUpdate() {
    CCtlDragView::OnUpdate();
    if (!m_bLoaded || !m_pShow) return;
    if (IsEngineDone()) return;
    // Done at the first update that gets this far rather than in LoadNote, so the chain is read
    // from the marks at that time. AddSpecialNotes sets its flag at once and so runs a single
    // time.
    if (!m_bSpecialNotesBuilt) AddSpecialNotes();
    Follow();
}

// Tells whether a note is still shown, from the grades and records that the judging keeps. For a
// body that is being held it also changes the note: its texture set and how much of it is left.
bool CCtlNotesShow::StaysOnBoard(ShownNote& note, const NotePlay& play, float position) const {
    if (note.kind == NoteKind::Plain) {
        const CNotePackage* package = play.chart->GetPackage(note.measure, note.channel);
        return package && package->slots.at(note.index).laneState < NoteGrade::kCool;
    }
    const auto records = play.longNotes.Records();
    const auto record = std::ranges::find_if(records, [&](const LongNoteRecord& candidate) {
        return candidate.lane == note.lane && candidate.start == note.start;
    });
    // No record for this lane and start means nothing has been decided yet.
    if (record == records.end()) return true;
    const LongNoteState state = record->state;
    // A long note that is pressed in time loses its head; one that is let go well, its body too.
    if (note.kind == NoteKind::LongStart) return state == LongNoteState::Waiting || state == LongNoteState::Failed;
    if (state == LongNoteState::Completed || state == LongNoteState::Ended) return false;
    if (state != LongNoteState::Held) return true;
    // What has passed the judge line is cut away; one that is dropped goes on as it was left.
    note.textureSet = 1;
    // With 0.5 units per tick, an end at tick 1000 and the clock at 960, 20 units are left. The
    // minimum matters for an early press, when the way to the end is longer than the body itself.
    note.left = std::min(note.length, m_fSpeed * kUnitsPerTick * (static_cast<float>(record->end) - position));
    // A body that is used up goes even if its record still says it is held.
    return note.left > 0;
}

// In these states OnUpdate no longer moves the notes and Render leaves out the models, though
// effects are still drawn.
bool CCtlNotesShow::IsEngineDone() const {
    const NotePlayState state = m_pShow->Engine().GetState();
    return state == NotePlayState::Replaying || state == NotePlayState::Finished;
}

void CCtlNotesShow::Follow() {
    const NotePlay& play = m_pShow->Engine().Play();
    const auto direction = static_cast<float>(m_nDirection);
    const auto position = static_cast<float>(play.clock.GetPosition());
    // The notes ride on their lanes towards the judge lines, which stay where they are.
    for (CSceneNode* lane : m_lanes)
        lane->SetPositionXYZ(0, direction * (m_fSpeed * kUnitsPerTick * position + kJudgeLineY), 0);

    for (int lane = 0; lane < kLanes; ++lane) {
        if (play.lanes[lane].held) FlashJudgeLine(lane);
    }
    // StaysOnBoard must run after the clock has been read, since it cuts held bodies at the same
    // position that the lanes were just moved to.
    std::erase_if(m_notes, [&](ShownNote& note) {
        if (StaysOnBoard(note, play, position)) return false;
        if (note.node) m_lanes[note.lane]->RemoveChild(*note.node);
        if (note.overlay) {
            // The entry in the drawing list goes first, so that no pointer to the removed node is
            // left for DrawModels.
            std::erase_if(m_specialNotes, [&](const SpecialNote& special) { return special.node == note.overlay; });
            m_lanes[note.lane]->RemoveChild(*note.overlay);
        }
        return true;
    });
    // Comes last, so that it takes in both the lane moves and the removals above.
    m_root.UpdateTransform();
}

void CCtlNotesShow::FlashJudgeLine(int lane) {
    CModelNode* line = lane >= 0 && lane < kLanes ? m_judgeLines[lane] : nullptr;
    // Follow asks for this at each update while the lane is held. A motion that is still playing
    // is left to finish, or it would start over every time and never get past its beginning.
    if (!line || !m_res.judgeMotion || line->GetMotionPlayer().IsPlaying()) return;
    line->PlayMotion(m_res.judgeMotion, false);
}

bool CCtlNotesShow::Render(const CSpriteWindow* parent) {
    if (!CCtlDragView::Render(parent)) return false;
    // An empty rectangle is converted just to find the control's corner on the screen; the size is
    // added from the control.
    const Rect origin = LocalRectToScreen({});
    const Rect rect{origin.left, origin.top, origin.left + GetWidth(), origin.top + GetHeight()};
    if (m_bLoaded && !IsEngineDone()) {
        IRenderable* const objects[] = {&m_painter};
        Draw3DObjects(rect, objects, UICameraMode::Orthographic);
    }
    // The screen rectangle is passed on at every render, so running effects keep to a control that
    // has moved.
    for (CEffectHandle* handle : {&m_laneEffects[0], &m_laneEffects[1], &m_laneEffects[2], &m_laneEffects[3],
                                  &m_sideEffects[0], &m_sideEffects[1]})
        handle->SetViewportRect(rect);
    // Drawn after the models, and also when nothing is loaded or the play is over.
    IRenderable* const stage[] = {&m_effectStage};
    Draw3DObjects(rect, stage, UICameraMode::Orthographic);
    return true;
}

int CCtlNotesShow::FadeAlphaAt(float boardY) {
    // Works in units as seen. At 40 or beyond the alpha is 0, at 28 it is 10.625 * 12 = 127.5,
    // rounded to 128, and at 16 or nearer it is the full 255.
    const float into = std::clamp(kRootScale * boardY - kFadeStart, -kFadeRange, 0.0f);
    return static_cast<int>(std::lround(-kAlphaPerUnit * into));
}

void CCtlNotesShow::DrawModels() {
    const uint32_t frame = LocalTime().Now() / kFrameMs;
    // Notes that run down a tilted board come out of nothing at its far end.
    const bool fading = m_nDirection == -1 && m_bScrollingBoard;
    // Draws one model, skipping a null node or a mesh that cannot be prepared.
    const auto draw = [](CModelNode* node, int alpha = 255) {
        if (!node) return;
        CModelInstance& model = node->GetInstance();
        CMeshRes* mesh = model.GetMesh();
        if (!mesh || !mesh->Prepare()) return;
        // The mesh is shared, so its materials change only for this draw.
        std::vector<std::pair<uint32_t, Color>> saved;
        // An opaque draw saves and changes nothing, so the loop that restores the materials is
        // empty for it too.
        for (size_t index = 0; alpha < 255 && index < mesh->GetMaterialCount(); ++index) {
            MeshMaterial& material = *mesh->GetMaterial(index);
            saved.emplace_back(material.flags, material.alphaFactor);
            material.flags |= MaterialFlag::kAlphaFactor;
            material.alphaFactor = WithAlpha(kWhite, alpha);
        }
        model.UpdateModifiers();
        model.Render();
        model.RenderSubsets();
        for (size_t index = 0; index < saved.size(); ++index)
            std::tie(mesh->GetMaterial(index)->flags, mesh->GetMaterial(index)->alphaFactor) = saved[index];
    };
    draw(m_pBoard);
    for (CModelNode* line : m_judgeLines) {
        // The three pictures take 200 ms each, so the judge lines repeat every 600 ms.
        if (line) line->GetInstance().SetTexture(m_res.judgeLines[frame % 3].Get());
        draw(line);
    }
    for (const ShownNote& note : m_notes) {
        const float boardY = BoardYOf(note);
        // The end of a long note is tested by its far end, and its body may still reach into view
        // when that is out of reach, so it is never skipped for distance.
        if (!note.node || (std::abs(boardY) > kVisibleReach && note.kind != NoteKind::LongEnd)) continue;
        CModelInstance& model = note.node->GetInstance();
        if (note.kind != NoteKind::LongEnd) {
            // Adding the lane puts neighbouring lanes one picture apart in the cycle of four.
            model.SetTexture(m_res.notes[note.textureSet][(frame + note.lane) % 4].Get());
            draw(note.node, fading ? FadeAlphaAt(boardY) : 255);
            continue;
        }
        for (size_t piece = 0; piece < 2; ++piece)
            model.SetMaterialTexture(piece, m_res.longNotes[note.textureSet][piece].Get());
        // The body ends where what is left of it ends, seen at the root's scale.
        const auto direction = static_cast<float>(m_nDirection);
        // The edge nearest the judge line. For an untouched note it is where the head is; while
        // held, `left` shrinks as the lane advances, so the edge stays on the judge line.
        const float nearEnd = boardY + direction * note.left;
        // Lives to the end of this pass of the loop, so it covers both the clip planes and the
        // draw.
        const CRenderStateScope states;
        CRenderSysD3D& renderer = CRenderSysD3D::Get();
        // A clip plane keeps the points where its equation is not negative. With direction 1 that
        // leaves y up to kRootScale * nearEnd, with direction -1 the y from there upwards, so the
        // part past the edge is cut in both.
        renderer.SetClipPlane(0, {0, -direction, 0, direction * kRootScale * nearEnd});
        // On the tilted board it fades as a whole, as its nearer end does, and what reaches beyond the far end of
        // the fade, where nothing is seen, is cut away too.
        renderer.SetClipPlane(1, {0, -1, 0, kFadeStart});
        // A bit mask: 1 turns on plane 0 alone, 3 turns on both planes.
        renderer.SetClipPlaneEnable(fading ? 3 : 1);
        draw(note.node, fading ? FadeAlphaAt(nearEnd) : 255);
    }
    for (const SpecialNote& special : m_specialNotes) {
        // The y of the lane and of the node add up to the same board position that BoardYOf gives
        // for ordinary notes.
        if (std::abs(m_lanes[special.lane]->GetPosition().y + special.node->GetPosition().y) <= kVisibleReach)
            draw(special.node);
    }
}

// Stops each side before playing it, so a repeated call starts the pair again.
void CCtlNotesShow::PlaySideEffects() {
    const Rect rect{0, 0, GetWidth(), GetHeight()};
    const EffectCamera camera = CameraFor(rect);
    for (int side = 0; side < 2; ++side) {
        CEffectHandle& handle = m_sideEffects[side];
        handle.Stop();
        handle.Play(kSideEffect, EffectClass::Always, EffectPass::ModelView, &camera, &m_effectStage);
        // Two lane steps to either side of the middle. The effect stage is not under the root, so
        // its scale and shift are applied by hand.
        const float x = (side == 0 ? -1.0f : 1.0f) * (kLaneStep * 2) * kRootScale + m_fShiftX;
        handle.SetTransform({x, 0, 0}, {}, Vec3{1, 1, 1} * kEffectScale);
    }
}

// Does not check the lane, which indexes the arrays directly; callers must do so. A turned effect
// follows the board's tilt and the lane's arrow, others face the view unturned.
void CCtlNotesShow::PlayLaneEffect(int lane, int kind, float scale, bool turned) {
    constexpr float kLaneDegrees[kLanes] = {90, 180, 0, -90};
    const EffectCamera camera = CameraFor({0, 0, GetWidth(), GetHeight()});
    CEffectHandle& handle = m_laneEffects[lane];
    handle.Play(kind, EffectClass::Always, EffectPass::ModelView, &camera, &m_effectStage);
    const Vec3 at = Vec3{LaneX(lane), JudgeLineBoardY(), 0} * kRootScale + Vec3{m_fShiftX, 0, 0};
    const Vec3 turn = turned ? Vec3{ToDegrees(m_fBoardTilt), 0, kLaneDegrees[lane]} : Vec3{};
    handle.SetTransform(at, turn, Vec3{1, 1, 1} * scale);
}

void CCtlNotesShow::OnLaneHit(int lane, bool held) {
    if (lane < 0 || lane >= kLanes || !IsVisible()) return;
    const bool small = m_variant == Variant::SmallNotes;
    // A new hit cuts off the effect that is running in its lane. A held hit does not stop it here
    // and goes straight to Play.
    if (!held) m_laneEffects[lane].Stop();
    PlayLaneEffect(lane, small ? (held ? kSmallHeld : kSmallHit) : (held ? kHeld : kHit),
                   small ? kSmallEffectScale : kEffectScale, !small);
}

void CCtlNotesShow::OnLaneEffect(int lane) {
    // The small variant has no effect for the end of a hold.
    if (lane < 0 || lane >= kLanes || !IsVisible() || m_variant == Variant::SmallNotes) return;
    m_laneEffects[lane].Stop();
    PlayLaneEffect(lane, kHoldEnd, kEffectScale, true);
}

void CCtlNotesShow::StopEffects() {
    for (CEffectHandle& handle : m_laneEffects) handle.Stop();
    for (CEffectHandle& handle : m_sideEffects) handle.Stop();
}

// Hiding ends the lane effects only. OnLaneHit and OnLaneEffect start no new ones while the
// control is hidden.
void CCtlNotesShow::SetVisible(bool visible) {
    if (!visible) {
        for (CEffectHandle& handle : m_laneEffects) handle.Stop();
    }
    CCtlDragView::SetVisible(visible);
}

bool CCtlNotesShow::OnInput(const UIEvent& event) {
    // Keys are reported even when the control is disabled, and reporting one does not mark it as
    // handled. Only the drag view's answer is returned.
    if (event.kind == EventKind::KeyDown)
        OnKeyDown.Invoke(static_cast<int>(event.Code()), static_cast<int>(event.Flags()), this);
    return !IsDisabled() && CCtlDragView::OnInput(event);
}

void CCtlNotesShow::OnDrag(int code, int packedPoint) {
    // The point comes packed in one number, x in the low 16 bits and y above them, in screen
    // coordinates.
    const Vec2 point = ScreenToLocal({static_cast<float>(packedPoint & 0xFFFF), static_cast<float>(packedPoint >> 16)});
    if (code == DragCode::kLeftMove) {
        const Vec2 drag = point - GetLeftStart();
        // The drag is measured from where the button went down, so only the change since the last
        // move may count. Moves at 10 and then 25 pixels turn the view by 4 and then 6 degrees.
        const Vec2 turn = (drag - std::exchange(m_lastDrag, drag)) * kDegreesPerPixel;
        m_fYaw -= turn.x;
        m_fPitch = std::clamp(m_fPitch - turn.y, kLeastPitch, kMostPitch);
    } else if (code == DragCode::kRightMove) {
        const float drag = point.y - GetRightStart().y;
        // Dragging down makes the zoom smaller. The last drag is stored even at a limit, so
        // turning back takes effect at once.
        m_fZoom =
            std::clamp(m_fZoom - (drag - std::exchange(m_fLastZoomDrag, drag)) * kZoomPerPixel, kLeastZoom, kMostZoom);
    } else if (code == DragCode::kLeftEnd) {
        // The next drag counts from zero again; a value left over would make the view jump at its
        // first move.
        m_lastDrag = {};
    } else if (code == DragCode::kRightEnd) {
        m_fLastZoomDrag = 0;
    }
}

}  // namespace Ctl2D
