#pragma once

#include "platform/RenderState.h"

/// The factors of the new pixel and of the one under it. As numbers, they are the values of EngineBlendFactor.
struct BlendPair {
    EngineBlendFactor source = EngineBlendFactor::One;
    EngineBlendFactor destination = EngineBlendFactor::Zero;

    constexpr bool operator==(const BlendPair&) const = default;
};

/// (1, 0): blending is off.
constexpr BlendPair kBlendNone;
/// (4, 5)
constexpr BlendPair kBlendAlpha{EngineBlendFactor::SrcAlpha, EngineBlendFactor::InvSrcAlpha};
/// (4, 1)
constexpr BlendPair kBlendAdditive{EngineBlendFactor::SrcAlpha, EngineBlendFactor::One};

/// The scene draws its queues in this order.
enum class RenderQueue { Opaque = 0, NearestFirst = 1, FarthestFirst = 2, Last = 3 };

/// The camera through which an object is seen when it is drawn inside a 2D rectangle.
enum class UICameraMode { Orthographic = 0, Normal = 1, Near = 2 };

/// Something that the 3D scene draws, with the states that it is drawn in. Its owner writes them directly.
class IRenderable {
public:
    virtual ~IRenderable() = default;

    /// Main thread.
    virtual void Render() = 0;
    /// Hands the states below to the renderer; every Render begins with it.
    void ApplyRenderStates() const;

    bool m_bVisible = true;
    bool m_bLighting = true;
    bool m_bDepthTest = true;
    bool m_bDepthWrite = true;
    RenderQueue m_eQueue = RenderQueue::Opaque;
    BlendPair m_blend = kBlendNone;
    float m_fDepthBias = 0;
    EngineCompareFunc m_eAlphaFunc = EngineCompareFunc::Always;
    uint8_t m_byAlphaRef = 0;
    EngineCullMode m_eCullMode = EngineCullMode::CounterClockwise;
    float m_fSortKey = 0;  ///< The squared distance to the eye, written by whoever queues it.
    UICameraMode m_eCameraMode = UICameraMode::Orthographic;
};
