#pragma once

#include <cstdint>

#include "base/Geometry.h"
#include "base/Math.h"

// Content files store these enumerations by value.

enum class EngineBlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColor,
    InvDestColor
};
enum class EngineBlendOp : uint8_t { Add, Subtract, ReverseSubtract, Min, Max };
enum class EngineCompareFunc : uint8_t { Never, Always, Less, LessEqual, Equal, NotEqual, GreaterEqual, Greater };
/// Which triangles are dropped, by their winding as seen on the screen.
enum class EngineCullMode : uint8_t { None, Clockwise, CounterClockwise };
enum class EngineTextureFilter : uint8_t { None, Point, Linear, Anisotropic };
enum class EngineTextureAddress : uint8_t { Wrap, Mirror, Clamp };

/// How the texture stage makes a pixel's colour or alpha. With no texture, the texel counts as opaque white.
enum class StageOp : uint8_t {
    ModulateDiffuse,  ///< texel x vertex (or lit) colour
    ModulateFactor,   ///< texel x texture factor
    AddSmoothFactor,  ///< texel + factor - texel x factor
    Texture,          ///< the texel alone
    Diffuse           ///< the vertex (or lit) colour alone
};

/// Every switch of the device, as a plain value: copy it to save the states, assign it to restore them.
struct RenderState {
    bool blend = false;
    EngineBlendFactor srcBlend = EngineBlendFactor::One;
    EngineBlendFactor destBlend = EngineBlendFactor::Zero;
    EngineBlendOp blendOp = EngineBlendOp::Add;

    EngineCompareFunc alphaFunc = EngineCompareFunc::Always;  ///< Always: no alpha test
    uint8_t alphaRef = 0;

    bool depthTest = true;  ///< nearer or equal passes; without the test nothing is written either
    bool depthWrite = true;
    float depthBias = 0;  ///< added to a pixel's depth (0..1)
    EngineCullMode cull = EngineCullMode::CounterClockwise;
    uint8_t clipPlaneMask = 0;  ///< bit i switches clip plane i on

    bool lighting = true;   ///< lit vertices take their colours from the material; pre-transformed ones are never lit
    bool specular = false;  ///< adds the vertex's (or lit) specular colour after the texture stage
    bool normalizeNormals = false;
    Color ambient = 0;

    StageOp colorOp = StageOp::ModulateDiffuse;
    StageOp alphaOp = StageOp::ModulateDiffuse;
    Color textureFactor = kWhite;
    bool uvTransform = false;  ///< see CDevice::SetUvTransform

    EngineTextureFilter minFilter = EngineTextureFilter::Linear;
    EngineTextureFilter magFilter = EngineTextureFilter::Linear;
    EngineTextureFilter mipFilter = EngineTextureFilter::Point;
    EngineTextureAddress address = EngineTextureAddress::Wrap;

    bool operator==(const RenderState&) const = default;
};

/// The part of the target that is drawn to, in pixels from its top left corner, and the depths that it takes.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float minZ = 0;
    float maxZ = 1;

    bool operator==(const Viewport&) const = default;
};

/// How a surface answers light. A lit pixel's alpha is the diffuse alpha.
struct Material {
    ColorF diffuse{1, 1, 1, 1};
    ColorF ambient;
    ColorF specular;
    ColorF emissive;
    float power = 0;

    bool operator==(const Material&) const = default;
};

enum class LightKind : uint8_t { Point, Directional, Spot };

/// A light in world space.
struct DeviceLight {
    LightKind kind = LightKind::Directional;
    ColorF diffuse;
    ColorF specular;
    Vec3 position;
    Vec3 direction;  ///< the way the light travels; of any length
    float range = 0;
    float attenuation0 = 0;  ///< strength = 1 / (a0 + a1 x distance + a2 x distance^2); all 0 means no fading
    float attenuation1 = 0;
    float attenuation2 = 0;
    float theta = 0;  ///< a spot's inner cone, the whole angle in radians
    float phi = 0;    ///< its outer cone
    float falloff = 1;
};
