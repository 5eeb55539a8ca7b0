/*
 * Shows the plants of a house as pot models with badges, and keeps both moving. The constructor
 * finds the pots and loads pictures and motions before it builds any model, since building reads
 * them. Changes of plant go through Rebuild, which picks the badge's height, to Build, which
 * replaces the model. Each update then steps motions, badges and picking, reading the records
 * afresh, so a badge follows the house data even between rebuilds. Reactions to care and to the
 * mouse share one path, React, which only notes the motion for UpdateMotion to start.
 */
#include "scene/stage/HousePlants.h"

#include "2DControl/UiLayer.h"
#include "base/Random.h"
#include "data/house/CohabitHouseData.h"
#include "data/house/GrowLog.h"
#include "data/room/RoomData.h"
#include "scene/stage/table/PlantModels.h"
#include "scene/stage/table/SceneRow.h"
#include "sound/PlaySE.h"
#include "system/CursorMgr.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/BillboardSet.h"
#include "system/render/ModelNode.h"
#include "system/render/ResourceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace PlantModels;

namespace {

constexpr uint32_t kBadgeFrameMs = 150;
constexpr Vec2 kBadgeSize{30, 30};
/// By stage.
constexpr Vec3 kBadgeOffsets[] = {{5, 30, -14}, {2, 35, -14}, {2, 60, -14}, {0, 80, -14}};
// Counts plays of the motion, not milliseconds.
constexpr int kReactionPlays = 6;
constexpr int kFirstPotSound = 288;

struct CuePictures {
    PlantCue cue;
    std::string_view file;
    /// The plant's condition that the care meets.
    size_t condition;
};
/// Of two cues at once, the later one shows. A resting badge shows the first care that the plant wants.
constexpr CuePictures kCues[] = {
    {PlantCue::Watering, "PlantExpr\\exprjiaoshui.an", 3},
    {PlantCue::Fertilizing, "PlantExpr\\exprshifei.an", 2},
    {PlantCue::Insects, "PlantExpr\\exprzhuochong.an", 0},
    {PlantCue::Other, "PlantExpr\\exprother.an", 1},
};

}  // namespace

CHousePlants::CHousePlants(int32_t sceneNum, const SceneRow& row, CSceneNode& sceneNode,
                           std::span<std::unique_ptr<CModelNode>> props)
    : m_bSingleHouse(sceneNum == SceneId::kSingleHouse), m_sceneNode(sceneNode), m_props(props) {
    for (size_t i = 0; i < row.props.size(); ++i) {
        // The single house's plant stands still until something first stirs it.
        const Motion motion = m_bSingleHouse ? Motion::None : Motion::Rest;
        // A prop without a stem is a pot. Its slot is its place among the pots, not among the
        // props: if props 4 and 7 are pots, they are slots 0 and 1.
        if (row.props[i].stem.empty()) m_aPlantSlots.push_back({i, row.props[i].position, motion});
    }
    if (m_aPlantSlots.empty()) return;
    LoadPicturesAndMotions();
    LoadHousePlants();
}

void CHousePlants::LoadPicturesAndMotions() {
    const CPackScope interface(kUiPack);
    CUIPicMgr& pictures = CUIPicMgr::Get();
    pictures.GetPicOrLoad("PlantExpr\\expr100.an", &m_emptyPics);
    pictures.GetPicOrLoad("PlantExpr\\exprshouhuo.an", &m_harvestPics);
    for (size_t i = 0; i < kCueCount; ++i) pictures.GetPicOrLoad(kCues[i].file, &m_cuePics[i]);

    const CPackScope plants(GetPack());
    // UpdateMotion indexes this list by the value of Motion, so kMotions and the enum must keep
    // the same order.
    for (const std::string_view file : kMotions) m_motions.push_back(CResourceMgr::Get().GetMotion(file));
}

const PlantSlot& CHousePlants::RecordOf(size_t slot) const {
    // The single house has one plant, so the slot plays no part there.
    return m_bSingleHouse ? CGrowLog::Get().m_plant : CCohabitHouseData::Get().m_aPlant[slot];
}

CHousePlants::Viewer CHousePlants::GetViewer() const {
    if (m_bSingleHouse) return Viewer::Resident;
    const int32_t house = CRoomData::Get().m_house.id;
    // With no house id yet, resident and visitor cannot be told apart, and ShowOnBadge leaves the
    // badge alone.
    if (house == -1) return Viewer::Unknown;
    return house == CCohabitHouseData::Get().m_nHouseId ? Viewer::Resident : Viewer::Visitor;
}

std::string_view CHousePlants::GetPack() const {
    return m_bSingleHouse ? kSingleHousePack : kLoveHousePack;
}

const PictureFrames* CHousePlants::InvitationOf(uint8_t kind, uint8_t stage) const {
    // Kind is tested first: a pot with no plant counts as empty whatever its stage says.
    return kind == 0 ? &m_emptyPics : stage == kMature ? &m_harvestPics : nullptr;
}

PictureRecord CHousePlants::NeedOf(const PlantSlot& plant) const {
    for (size_t i = 0; i < kCueCount; ++i) {
        // A condition that is unknown is not asked for.
        const bool wanted = plant.conditions[kCues[i].condition] == 1;
        // A wanted care whose pictures are missing is passed over in favour of the next one in
        // kCues.
        if (wanted && !m_cuePics[i].empty()) return m_cuePics[i].front();
    }
    return {};
}

void CHousePlants::LoadHousePlants() {
    for (size_t slot = 0; slot < m_aPlantSlots.size(); ++slot) Rebuild(slot, RecordOf(slot).kind, RecordOf(slot).stage);
}

void CHousePlants::RefreshHousePlants() {
    for (size_t slot = 0; slot < m_aPlantSlots.size(); ++slot) {
        const PlantSlot& plant = RecordOf(slot);
        const Pot& pot = m_aPlantSlots[slot];
        // Compared with what the model shows, so an unchanged pot keeps its model and the motion
        // it is playing.
        if (pot.kind != plant.kind || pot.stage != plant.stage) Rebuild(slot, plant.kind, plant.stage);
    }
}

void CHousePlants::ResetHousePlant(size_t slot) {
    // Most kinds share one seedling, so any will do if the record is not there yet.
    if (slot < m_aPlantSlots.size()) Rebuild(slot, std::max<uint8_t>(RecordOf(slot).kind, 1), kSeedling);
}

void CHousePlants::SetHousePlant(size_t slot, uint8_t previousStage, uint8_t stage) {
    // A repeated report, or one that skips a stage, builds nothing. The sum is done in int, so a
    // previous stage of 255 does not wrap to 0.
    const bool grew = stage == previousStage + 1 && (stage == kGrowing || stage == kMature);
    if (grew && slot < m_aPlantSlots.size()) Rebuild(slot, RecordOf(slot).kind, stage);
}

void CHousePlants::LoadPlantPot(size_t slot) {
    if (slot < m_aPlantSlots.size()) Rebuild(slot, 0, kEmpty);
}

void CHousePlants::Rebuild(size_t slot, uint8_t kind, uint8_t stage) {
    // Keeps the index inside kBadgeOffsets: a growing plant at stage 2 gets {2, 60, -14}, while an
    // empty pot or a stage past kMature gets the first entry.
    size_t offset = kind == 0 || stage > kMature ? 0 : stage;
    // The single house's badge stays low but while its plant grows.
    if (m_bSingleHouse) offset = stage == kGrowing ? kGrowing : kSeedling;
    Build(slot, kind, stage, kBadgeOffsets[offset]);
}

void CHousePlants::Build(size_t slot, uint8_t kind, uint8_t stage, const Vec3& badgeOffset) {
    Pot& pot = m_aPlantSlots[slot];
    std::unique_ptr<CModelNode>& node = m_props[pot.prop];
    // The badge belongs to the old node, so the pointer must not outlive the reset below. The
    // early returns then leave a pot with neither model nor badge, which the update methods allow
    // for.
    pot.badge = nullptr;
    pot.kind = kind;
    pot.stage = stage;
    node.reset();

    const uint8_t style = m_bSingleHouse ? CGrowLog::Get().m_byGardenStyle : CCohabitHouseData::Get().m_byStyle;
    // An unknown pot style falls back to style 0.
    const std::string mesh = MeshFile(kind, stage, style < kPotStyleCount ? style : 0);
    if (mesh.empty() || (!m_bSingleHouse && kind > kLastLoveHouseKind && stage != kSeedling)) return;
    const CPackScope pack(GetPack());
    node = CreateModelNode(CResourceMgr::Get().GetMesh(mesh), CResourceMgr::Get().GetHierarchy(kSkeleton));
    if (!node) return;
    node->SetPosition(pot.position);

    pot.badge = &node->AddChild(CBillboardSet::Create());
    pot.badge->CreateBillboard({}, kBadgeSize);
    pot.badge->m_blend = kBlendAlpha;
    pot.badge->m_eQueue = RenderQueue::FarthestFirst;
    pot.badge->SetPosition(badgeOffset);
    pot.invitation = {0, LocalTime().Now()};
    pot.cues = {};
    // If frames is empty, size() - 1 wraps to a huge index, which the range check in ShowOnBadge
    // turns down.
    if (const PictureFrames* frames = InvitationOf(kind, stage)) ShowOnBadge(pot, *frames, 0, frames->size() - 1);
    else pot.badge->SetPicture(NeedOf(RecordOf(slot)));
    m_sceneNode.AddChild(*node);
}

void CHousePlants::ShowOnBadge(Pot& pot, const PictureFrames& frames, size_t residentFrame, size_t visitorFrame) const {
    const Viewer viewer = GetViewer();
    const size_t frame = viewer == Viewer::Resident ? residentFrame : visitorFrame;
    if (pot.badge && viewer != Viewer::Unknown && frame < frames.size()) pot.badge->SetPicture(frames[frame]);
}

void CHousePlants::React(size_t slot, Motion motion) {
    if (slot >= m_aPlantSlots.size()) return;
    Pot& pot = m_aPlantSlots[slot];
    // Stopping the current motion lets UpdateMotion start the new one on its next pass, as it
    // waits while anything plays.
    if (const auto& node = m_props[pot.prop]) node->GetMotionPlayer().Stop();
    // Asking again for the motion already under way keeps the count, so repeats do not prolong the
    // reaction.
    if (std::exchange(pot.motion, motion) != motion) pot.plays = 0;
}

void CHousePlants::StartPlantTimer(PlantCue cue, size_t slot) {
    for (size_t i = 0; i < kCueCount && slot < m_aPlantSlots.size(); ++i) {
        Flicker& flicker = m_aPlantSlots[slot].cues[i];
        // Restarts the clock but keeps the frame, so a cue that is still playing goes on from
        // where it is.
        if (kCues[i].cue == cue) flicker = {flicker.frame, LocalTime().Now(), true};
    }
}

void CHousePlants::SetPickedProp(int prop) {
    m_nPickedObject = -1;
    for (int slot = 0; slot < std::ssize(m_aPlantSlots); ++slot) {
        // Compares signed with unsigned by value. A plain == would turn -1 into the largest
        // size_t.
        if (std::cmp_equal(m_aPlantSlots[slot].prop, prop)) m_nPickedObject = slot;
    }
}

void CHousePlants::UpdateHousePlants() {
    for (size_t slot = 0; slot < m_aPlantSlots.size(); ++slot) {
        UpdateMotion(slot);
        UpdateBadge(slot);
    }
    UpdatePicking();
}

void CHousePlants::UpdateMotion(size_t slot) {
    Pot& pot = m_aPlantSlots[slot];
    CModelNode* node = m_props[pot.prop].get();
    // Past this line exactly one play is due. None is turned away here, before its value could
    // serve as an index.
    if (!node || pot.motion == Motion::None || node->GetMotionPlayer().IsPlaying()) return;

    Motion next = pot.motion;
    if (pot.motion == Motion::Rest) {
        // Only this one play changes: pot.motion stays Rest, so a ripe plant in a love house draws
        // anew after each play.
        if (!m_bSingleHouse && RecordOf(slot).stage == kMature && Rand() % 2 == 1) next = Motion::Harvest;
    } else if (++pot.plays == kReactionPlays) {
        // Rest takes over from the next play; next still holds the reaction, which therefore plays
        // six times in all.
        pot.motion = Motion::Rest;
    }
    if (const auto& motion = m_motions[static_cast<size_t>(next)]) node->PlayMotion(motion, false, true);
}

void CHousePlants::UpdatePicking() {
    // The cursor is set on every update over a pot, but the sound and the bob come only when the
    // mouse reaches a different one. Slot 2 plays sound 290.
    const bool changed = std::exchange(m_nLastPickedObject, m_nPickedObject) != m_nPickedObject;
    if (m_nPickedObject == -1) return;
    CCursorMgr::Get().SetCursorType(CursorType::Game);
    if (!changed) return;
    PlaySE(kFirstPotSound + m_nPickedObject);
    React(m_nPickedObject, Motion::Hover);
}

void CHousePlants::UpdateBadge(size_t slot) {
    Pot& pot = m_aPlantSlots[slot];
    const auto advance = [](Flicker& flicker, size_t frameCount) {
        // The frame moves only when its time is up. Passing the last frame rewinds the flicker and
        // ends it; invitations ignore the playing flag and so loop.
        if (!LocalTime().CheckElapsed(flicker.stamp, kBadgeFrameMs, true) || ++flicker.frame < frameCount) return;
        flicker.frame = 0;
        flicker.playing = false;
    };
    const PictureFrames* frames = InvitationOf(RecordOf(slot).kind, RecordOf(slot).stage);
    if (frames && !frames->empty()) {
        // The last picture is the visitors'.
        advance(pot.invitation, frames->size() - 1);
        // With five pictures, residents see 0 to 3 in a loop and visitors see picture 4.
        ShowOnBadge(pot, *frames, pot.invitation.frame, frames->size() - 1);
    }
    bool cued = false;
    for (size_t i = 0; i < kCueCount; ++i) {
        if (!pot.cues[i].playing) continue;
        advance(pot.cues[i], m_cuePics[i].size());
        // Drawn after the invitation, so a cue covers it. Visitors see only the cue's first
        // picture.
        ShowOnBadge(pot, m_cuePics[i], pot.cues[i].frame, 0);
        cued = true;
    }
    // Once its cues are over, a growing plant's badge tells again what it wants, or nothing.
    if (!frames && !cued && pot.badge) pot.badge->SetPicture(NeedOf(RecordOf(slot)));
}
