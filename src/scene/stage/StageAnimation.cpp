/*
 * Runs the animation that a scene's row describes: drifting and sliding props, texture flips, lamp
 * boards, glows, delayed effects and dancers. The constructor loads the textures and starts the
 * effects already due; Update then steps everything once a frame. How far props, lamps and glows
 * have come is kept per scene number, outside the object, while textures and their stamps belong
 * to the object. A scene that is loaded again therefore goes on from where it was.
 */
#include "scene/stage/StageAnimation.h"

#include <map>

#include "scene/stage/StageScene.h"
#include "scene/stage/TextureSlide.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/BillboardSet.h"
#include "system/render/MeshMaterial.h"

namespace {

constexpr uint32_t kDriftStepMs = 30;
// A drifting prop moves one unit per step, so the way from 2168 to -2168 takes 4336 steps of 30
// ms, about 130 seconds.
constexpr float kDriftLimit = 2168;

}  // namespace

struct CStageAnimation::PropProgress {
    CTextureSlide slide;
    float x;
    size_t frame = 0;
};

struct CStageAnimation::Progress {
    std::vector<PropProgress> props;
    std::vector<int> lampSteps;
    size_t glowFrame = 0;
    uint32_t driftStamp = 0;
};

CStageAnimation::CStageAnimation(CStageScene& scene, SceneRow row)
    : m_scene(scene), m_row(std::move(row)), m_nLoadTime(LocalTime().Now()) {
    for (const PropRow& prop : m_row.props) m_propFrames.push_back(LoadFrames(prop.flip, prop.pack));
    for (const LampBoardRow& board : m_row.lampBoards) {
        // A lamp board borrows the loader for flips. With this start, its first step comes one
        // period after loading.
        m_lampFrames.push_back(LoadFrames({board.textures, board.periodMs, FlipStart::PeriodAfterLoad}, board.pack));
    }
    CreateGlows();
    for (const SceneEffectRow& effect : m_row.effects) m_aEffects.emplace_back().waiting = effect;
    StartDueEffects();
    m_dancers.CreateBackgroundDancers(m_row.dancers);
    if (scene.GetSceneNum() == SceneId::kCommunityHall) m_hallLights.emplace(scene);
}

CStageAnimation::Frames CStageAnimation::LoadFrames(const FlipRow& flip, const std::string& propPack) const {
    if (flip.frames.empty()) return {};
    const CPackScope pack(flip.pack.empty() ? propPack : flip.pack);
    // Other starts get a stamp set one period back, which makes the first flip due at once: loaded
    // at 10000 with a period of 200, the stamp is 9800.
    Frames frames{{}, flip.start == FlipStart::PeriodAfterLoad ? m_nLoadTime : m_nLoadTime - flip.periodMs};
    for (const std::string& name : flip.frames) frames.textures.emplace_back(CTextureMgr::Get().LoadTexture(name));
    return frames;
}

void CStageAnimation::CreateGlows() {
    const GlowRow& glow = m_row.glow;
    if (glow.positions.empty()) return;
    const CPackScope pack(m_row.pack);
    const PictureRecord picture = CTextureMgr::Get().LoadPicture(glow.picture);
    // Holds the texture for as long as the glows may show it.
    m_glowPic = CTextureRef(picture.texture);
    for (const Vec3& position : glow.positions) {
        CBillboardSet& set = m_scene.GetNode().AddChild(CBillboardSet::Create());
        set.SetPosition(position);
        set.SetPicture(picture);
        set.CreateBillboard({}, {glow.size, glow.size});
        set.m_blend = kBlendAdditive;
        set.m_eQueue = RenderQueue::FarthestFirst;
        // The scene's node owns the sets; these pointers are only for changing their pictures.
        m_apGlowSets.push_back(&set);
    }
    m_glowFrames = LoadFrames(glow.flip, m_row.pack);
}

CStageAnimation::Progress& CStageAnimation::GetProgress() const {
    static std::map<int32_t, Progress> byScene;
    // Only the first object for a scene number fills the entry. Later ones index it by their own
    // row, so rows with the same number must have as many props and lamp boards.
    const auto [entry, isNew] = byScene.try_emplace(m_scene.GetSceneNum());
    Progress& progress = entry->second;
    if (isNew) {
        for (const PropRow& prop : m_row.props) progress.props.push_back({CTextureSlide(prop.slide), prop.position.x});
        progress.lampSteps.resize(m_row.lampBoards.size());
    }
    return progress;
}

void CStageAnimation::Update() {
    // Set here and not in the constructor, so that time spent loading does not count. StepFlip
    // reads it and must not run earlier.
    if (!m_firstFrameTime) m_firstFrameTime = LocalTime().Now();
    Progress& progress = GetProgress();
    // Asked once for all props, since a check that succeeds also restarts the stamp; asked inside
    // the loop, it would move only the first.
    const bool driftIsDue = LocalTime().CheckElapsed(progress.driftStamp, kDriftStepMs, true);
    for (size_t i = 0; i < m_row.props.size(); ++i) {
        PropProgress& prop = progress.props[i];
        if (m_row.props[i].drifts && driftIsDue && --prop.x <= -kDriftLimit) prop.x = kDriftLimit;
        StepProp(i, prop);
    }
    for (size_t i = 0; i < m_row.lampBoards.size(); ++i) {
        StepLampBoard(m_row.lampBoards[i], m_lampFrames[i], progress.lampSteps[i]);
    }
    if (const auto fire = StepFlip(m_row.glow.flip, m_glowFrames, progress.glowFrame)) {
        for (CBillboardSet* set : m_apGlowSets) set->SetPicture(CTextureMgr::Get().FillPictureRect(*fire));
    }
    StartDueEffects();
    m_dancers.StartDancerMotions();
    if (m_hallLights) m_hallLights->Update();
}

std::optional<TextureHandle> CStageAnimation::StepFlip(const FlipRow& flip, Frames& frames, size_t& next) {
    if (frames.textures.empty()) return std::nullopt;
    // With a delay of 500 and a period of 200, nothing flips until 700 ms after the first frame.
    // The stamp is not touched while waiting.
    const bool waits = flip.start == FlipStart::PeriodAfterFirstFrame &&
                       !LocalTime().HasElapsed(*m_firstFrameTime, flip.delayMs + flip.periodMs);
    if (waits || !LocalTime().CheckElapsed(frames.stamp, flip.periodMs, true)) return std::nullopt;
    // Returns the texture at next and then moves on: with three textures, index 2 is shown and
    // next becomes 0.
    return frames.textures[std::exchange(next, (next + 1) % frames.textures.size())].Get();
}

void CStageAnimation::StepProp(size_t index, PropProgress& progress) {
    const PropRow& row = m_row.props[index];
    CModelNode* node = m_scene.GetProp(index);
    // Without a node the slide is not stepped either.
    if (!node) return;
    if (row.drifts) node->SetPosition({progress.x, 0, 0});
    if (const auto frame = StepFlip(row.flip, m_propFrames[index], progress.frame))
        node->GetInstance().SetTexture(*frame);

    const std::optional<Vec2> offset = progress.slide.Step(LocalTime().Now());
    if (!offset) return;
    // For Halves, the two materials move by the same offset.
    const size_t materialCount = row.slide.kind == SlideKind::Halves ? 2 : 1;
    for (size_t i = 0; i < materialCount; ++i) {
        if (MeshMaterial* material = m_scene.GetPropMaterial(index, i)) {
            // The offset goes with this flag, so both are set together.
            material->flags |= MaterialFlag::kUvOffset;
            material->uvOffset = *offset;
        }
    }
}

void CStageAnimation::StepLampBoard(const LampBoardRow& board, Frames& frames, int& step) {
    if (!LocalTime().CheckElapsed(frames.stamp, board.periodMs, true)) return;
    for (int lamp = 0; lamp < board.lampCount; ++lamp) {
        // The pattern yields an index into the board's textures, so it must stay below their
        // number.
        m_scene.SetPropTexture(board.firstProp + lamp, frames.textures[board.pattern.textureAt(step, lamp)]);
    }
    step = (step + 1) % board.pattern.stepCount;
}

void CStageAnimation::StartDueEffects() {
    for (Effect& effect : m_aEffects) {
        if (!effect.waiting || !LocalTime().HasElapsed(m_nLoadTime, effect.waiting->delayMs)) continue;
        // Emptying waiting is what makes an effect start only once. The row is copied because the
        // optional returned by exchange is gone after this statement.
        const SceneEffectRow row = *std::exchange(effect.waiting, std::nullopt);
        effect.handle.SetTransform(row.placement.position, row.placement.rotation, row.placement.scale);
        effect.handle.Play(row.kind, row.displayClass, row.pass);
    }
}
