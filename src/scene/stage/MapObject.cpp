/*
 * Supplies the light and the special effects of particular scenes, one class for each kind, chosen
 * by CreateMapObject. Attach sets up what hangs on the scene node, and Update and LateUpdate then
 * drive it frame by frame. Effects are held by value in their map object, and timed ones compare
 * stamps of their own with the local clock. The furniture object is driven by item codes instead
 * of time.
 */
#include "scene/stage/MapObject.h"

#include <array>
#include <list>

#include "scene/stage/BlinkLightGroup.h"
#include "scene/stage/HouseDressing.h"
#include "scene/stage/StageScene.h"
#include "scene/stage/table/SceneNames.h"
#include "scene/stage/table/SceneRow.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectHandle.h"
#include "system/render/LensFlare.h"
#include "system/render/Light.h"

namespace {

void Place(CEffectHandle& effect, const Vec3& position, float scale) {
    // One factor for all three axes.
    effect.SetTransform(position, {}, {scale, scale, scale});
}

void Play(CEffectHandle& effect, int kind, const Vec3& position, float scale) {
    // Placed before it plays, so that the effect starts in the right spot.
    Place(effect, position, scale);
    effect.Play(kind, EffectClass::Scene, EffectPass::BeforeBlended);
}

void AddLight(CSceneNode& node, const Vec3& direction) {
    node.AddChild(std::make_unique<CLight>(direction, ColorF{0.7f, 0.7f, 0.7f, 1}));
}

// Also the base of the objects that need this same light along with their effects.
class CLightMapObject : public CMapObject {
    void Attach(CSceneNode& node) override { AddLight(node, {-1, -1, 1}); }
};

class CNeonMapObject final : public CMapObject {
    void Attach(CSceneNode& node) override {
        // Added before the cast, so a node that is not a model still gets its light and merely has
        // no signs.
        AddLight(node, {1, -1, 1});
        auto* model = dynamic_cast<CModelNode*>(&node);
        if (!model) return;
        m_signs.emplace_back(model->GetInstance(), kFirstNeonSign);
        m_signs.emplace_back(model->GetInstance(), kSecondNeonSign);
    }
    void Update() override {
        for (CBlinkLightGroup& sign : m_signs) sign.Update();
    }

    // A list builds each sign in place and never moves it afterwards.
    std::list<CBlinkLightGroup> m_signs;
};

/// Rows of beams come on one after another, and rock together.
class CBallroomMapObject final : public CLightMapObject {
    // The number of positions must be a multiple of this: Update starts a whole row without
    // checking the bound inside it.
    static constexpr size_t kRowLength = 6;
    static constexpr uint32_t kRowMs = 2000, kSwayMs = 50;
    static constexpr float kSwayLimit = 10;
    static constexpr int kLeftBeam = 4, kRightBeam = 3;
    static constexpr Vec3 kPositions[] = {
        {-217.76f, 223.5f, 341.68f},  {-144.46f, 221.01f, 341.68f}, {-48.97f, 216.68f, 341.68f},
        {51.12f, 216.68f, 341.68f},   {146.61f, 221.01f, 341.68f},  {219.92f, 223.5f, 341.68f},
        {-187.48f, 170.49f, 335.23f}, {-118.65f, 171.52f, 335.23f}, {-41.66f, 162.4f, 335.23f},
        {43.82f, 162.4f, 335.23f},    {120.8f, 171.52f, 335.23f},   {189.63f, 170.49f, 335.23f},
        {-158.61f, 127.59f, 329.1f},  {-91.64f, 123.48f, 329.1f},   {-30.07f, 112.31f, 329.1f},
        {32.22f, 112.31f, 329.1f},    {93.79f, 123.48f, 329.1f},    {160.76f, 127.59f, 329.1f},
    };

    void Update() override {
        // With 18 beams the three rows start 2, 4 and 6 seconds after construction at the
        // earliest; then the first test ends the matter. In each row the first three beams are of
        // the left kind.
        if (m_nStarted < m_beams.size() && LocalTime().CheckElapsed(m_nRowStamp, kRowMs, true)) {
            for (size_t i = 0; i < kRowLength; ++i, ++m_nStarted) {
                Play(m_beams[m_nStarted], i < kRowLength / 2 ? kLeftBeam : kRightBeam, kPositions[m_nStarted], 15);
            }
        }
        if (std::abs(m_fAngle) > kSwayLimit) {
            // The angle may reach 10.5 before this line sets it back to 10 and the speed turns
            // round. Without the reset, updates between two sway steps would find it still over
            // the limit and flip the speed each time.
            m_fAngle = std::copysign(kSwayLimit, m_fAngle);
            m_fSpeed = -m_fSpeed;
        }
        if (LocalTime().CheckElapsed(m_nSwayStamp, kSwayMs, true)) m_fAngle += m_fSpeed;
        // Beams that started in this same update are turned too, so a new row falls in with the
        // others at once.
        for (size_t i = 0; i < m_nStarted; ++i) m_beams[i].SetRotation({0, 0, m_fAngle});
    }

    std::array<CEffectHandle, std::size(kPositions)> m_beams;
    size_t m_nStarted = 0;
    uint32_t m_nRowStamp = LocalTime().Now();
    // Reads m_nRowStamp, so it must stay declared after it.
    uint32_t m_nSwayStamp = m_nRowStamp;
    float m_fAngle = 0;
    float m_fSpeed = 0.5f;
};

/// Three fireworks in turn. One that is still burning when its turn comes is left alone.
class CSequenceMapObject final : public CLightMapObject {
    static constexpr uint32_t kGapMs = 2000;
    static constexpr int kFirstKind = 9;
    static constexpr Vec3 kPositions[] = {{-255, 230, 780}, {-140, 190, 829}, {200, 237, 850}};

    void Update() override {
        if (!LocalTime().CheckElapsed(m_nStamp, kGapMs, true)) return;
        CEffectHandle& firework = m_fireworks[m_nNext];
        if (firework.IsFinished()) firework.Stop();
        // Kind and position share the index: kinds 9, 10 and 11 each have their own place, and
        // after the third the index returns to 0.
        Play(firework, kFirstKind + static_cast<int>(m_nNext), kPositions[m_nNext], 8);
        m_nNext = (m_nNext + 1) % m_fireworks.size();
    }

    std::array<CEffectHandle, std::size(kPositions)> m_fireworks;
    size_t m_nNext = 0;
    uint32_t m_nStamp = 0;
};

/// An effect rides on each of the garden's trees.
class CNodeFollowMapObject final : public CLightMapObject {
public:
    explicit CNodeFollowMapObject(const CStageScene& scene) {
        for (size_t i = 0; i < m_riders.size(); ++i) {
            // The props must already be loaded when this object is created, because the bones are
            // looked up only here.
            CModelNode* tree = scene.GetProp(kFirstTreeProp + i);
            m_riders[i].bone = tree ? tree->GetSkeleton().FindBone(kTreeBones[i]) : nullptr;
            Play(m_riders[i].effect, kKind, {}, 1);
        }
    }

private:
    static constexpr int kKind = 34;

    struct Rider {
        // Points into the tree's skeleton, which has to stay alive as long as Update runs.
        const Bone* bone = nullptr;
        CEffectHandle effect;
    };

    void Update() override {
        for (Rider& rider : m_riders) {
            // The bone's world position is read on every update, so the effect follows the tree as
            // it moves. A rider without a bone stays where the constructor put it.
            if (rider.bone) Place(rider.effect, rider.bone->world.Position() - Vec3{0, 5, 0}, 20);
        }
    }

    std::array<Rider, std::size(kTreeBones)> m_riders;
};

class CSunFlareMapObject final : public CMapObject {
    void Attach(CSceneNode& node) override {
        AddLight(node, {-1, -1, 1});
        m_pFlare = std::make_unique<CLensFlare>();
        m_pFlare->SetPosition({33, 175, -3});
    }
    // Relies on Attach having made the flare.
    void LateUpdate() override { m_pFlare->Render(); }

    std::unique_ptr<CLensFlare> m_pFlare;
};

class CFurnitureMapObject final : public CMapObject {
    static constexpr int32_t kFirstItem = 400201;
    static constexpr int kKinds[] = {118, 120, 119, 121, 9};
    static constexpr uint8_t kSeniorHouse = 3;

    void Attach(CSceneNode&) override {
        if (const auto decoration = CurrentHouseDecoration()) SetFurniture(decoration->effectItem);
    }
    // What the old set showed goes also when the new code is none, or none that has an effect.
    void SetFurniture(int32_t itemCode) override {
        m_left.Stop();
        m_right.Stop();
        // Both effects are already stopped here, so returning early leaves the house without any.
        const auto decoration = CurrentHouseDecoration();
        const auto style = StyleOfItem(itemCode, kFirstItem, std::size(kKinds));
        if (!decoration || !style) return;
        // Item 400203 is style 2 and plays kind 119. A house of type 3 gets the same effect a
        // second time, mirrored to x = 70.
        Play(m_left, kKinds[*style], {-70, 0, 0}, 25);
        if (decoration->type == kSeniorHouse) Play(m_right, kKinds[*style], {70, 0, 0}, 25);
    }

    CEffectHandle m_left, m_right;
};

}  // namespace

std::unique_ptr<CMapObject> CreateMapObject(MapObjectKind kind, const CStageScene& scene) {
    switch (kind) {
    case MapObjectKind::Light: return std::make_unique<CLightMapObject>();
    case MapObjectKind::Neon: return std::make_unique<CNeonMapObject>();
    case MapObjectKind::Ballroom: return std::make_unique<CBallroomMapObject>();
    case MapObjectKind::Sequence: return std::make_unique<CSequenceMapObject>();
    case MapObjectKind::NodeFollow: return std::make_unique<CNodeFollowMapObject>(scene);
    case MapObjectKind::SunFlare: return std::make_unique<CSunFlareMapObject>();
    case MapObjectKind::Furniture: return std::make_unique<CFurnitureMapObject>();
    case MapObjectKind::Plain: break;
    }
    // Plain, and any value without a case, gets the base object, so the caller never receives
    // null.
    return std::make_unique<CMapObject>();
}
