#pragma once

#include "system/render/Camera.h"

/// Flown by keyboard round the origin: W, S, A and D move it, I, K, J and L turn the way that it moves.
class CFreeCamera final : public CCamera {
public:
    CFreeCamera();
    void Update() override;

private:
    Vec3 m_forward;
    Vec3 m_right;
};
