#pragma once

#include <optional>

#include "scene/stage/table/SceneRow.h"

/// How far a prop's texture has slid.
class CTextureSlide {
public:
    explicit CTextureSlide(const SlideRow& row) : m_row(row), m_fPosition(row.kind == SlideKind::Quarters ? 1 : 0) {}

    /// Once a frame. The new offset, if there is one.
    std::optional<Vec2> Step(uint32_t now);

private:
    bool IsDue(uint32_t now, uint32_t period);
    std::optional<float> Advance(uint32_t now);
    std::optional<float> StepSteady(uint32_t now);
    float StepSway();
    std::optional<float> StepHalves(uint32_t now);
    float StepQuarters(uint32_t now);
    std::optional<float> StepBounce(uint32_t now);

    SlideRow m_row;
    float m_fPosition;
    float m_fPrevious = 0;
    uint32_t m_nStamp = 0;
    bool m_bResting = false;
    bool m_bFalling = false;
};
