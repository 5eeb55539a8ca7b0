#pragma once

#include "base/Geometry.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectKind.h"

class EffectEmitter;

class IEmitterSpawner {
public:
    virtual void SpawnChildEmitters(const EffectKind::Node& child, const EffectEmitter& parent) = 0;

protected:
    ~IEmitterSpawner() = default;
};

/// One live element of an effect: a quad, a ring or a model. Records are pooled, and outlive the emitters in them.
class EffectEmitter {
public:
    /// Starts a new emitter in this record, with the template's random variations.
    void InitFromTemplate(const EffectKind::Node& node, EffectInstance& instance, int delay);
    void InheritFromParent(const EffectEmitter& parent);
    /// 20 ms.
    void Step(IEmitterSpawner& spawner);
    void Kill() { m_nLife = 0; }

    bool IsDead() const { return m_nLife == 0; }
    bool IsShown() const;
    int GetLife() const { return m_nLife; }
    const EmitterTemplate& GetTemplate() const { return m_pNode->emitter; }
    EffectInstance& GetInstance() const { return *m_pInstance; }
    const Matrix& GetWorldMatrix() const { return m_world; }
    /// The side of a quad that faces the camera.
    float GetFacingSize() const { return m_pInstance->scale.x * m_size.x * m_trackScale.x; }
    float GetRoll() const { return m_rotation.z; }
    Color GetColor1() const { return m_color1; }
    Color GetColor2() const { return m_color2; }
    float GetModelTime() const { return m_fModelTime; }
    /// A row of the texture list, or -1.
    int GetTextureRow() const { return GetTemplate().frames.count == 0 ? -1 : GetTemplate().frames.textures[m_nFrame]; }
    const TextureRect& GetTextureRect() const { return m_rects[m_nFrame]; }

private:
    int Age() const { return m_nLifeAtSpawn - m_nLife; }
    float Evaluate(const EmitterTrack& track) const;
    Vec3 EvaluateAngles(const std::array<EmitterTrack, 3>& tracks) const;
    void EvaluateLooks();
    void VarySize();
    void Scatter();
    void WatchParent();
    void StepFull(IEmitterSpawner& spawner);
    void StepSimple();
    void Deflect();
    float Fall() const;
    bool Attach();
    void Home();
    void AnimateModel();
    void ScrollTexture();
    void AdvanceFrame();
    void SpawnChildren(IEmitterSpawner& spawner) const;
    void Restart();

    const EffectKind::Node* m_pNode = nullptr;
    EffectInstance* m_pInstance = nullptr;
    uint32_t m_nSerial = 0;  ///< Tells the emitters that have used this record apart.

    const EffectEmitter* m_pParent = nullptr;  ///< Null also once its record serves another emitter.
    uint32_t m_nParentSerial = 0;
    bool m_bIsChild = false;
    Vec3 m_parentPosition;  ///< These two are as last seen.
    int m_nParentAlpha = 0;

    int m_nLife = 0;
    int m_nLifeAtSpawn = 0;
    int m_nDelay = 0;
    int m_nRandomDelay = 0;
    bool m_bStarted = false;
    bool m_bMayDeflect = false;
    std::optional<float> m_timeScale;

    Vec3 m_position;
    Vec3 m_velocity;
    Vec3 m_rotation;
    Vec3 m_size;
    int32_t m_nSpreadX = 0;
    int32_t m_nSpreadY = 0;
    float m_fSpeedFactor = 1;

    float m_fTrackSpeed = 1;
    Vec3 m_trackScale;
    Color m_color1 = 0;
    Color m_color2 = 0;
    Matrix m_world;

    float m_fModelTime = 0;
    int m_nFrame = 0;
    int m_nFrameCounter = 0;
    std::array<TextureRect, EmitterTemplate::kMaxFrames> m_rects{};
};
