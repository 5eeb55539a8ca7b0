#pragma once

#include "platform/RenderState.h"

/// How the bench draws its flat pictures: alpha-blended, unlit and without depth, as the interface is drawn.
constexpr RenderState kBlended2D{.blend = true,
                                 .srcBlend = EngineBlendFactor::SrcAlpha,
                                 .destBlend = EngineBlendFactor::InvSrcAlpha,
                                 .depthTest = false,
                                 .lighting = false};
