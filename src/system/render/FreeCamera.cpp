/*
 * Steers a camera from the keyboard: each Update turns the heading, moves the eye, then rebuilds
 * the right and up vectors square to the new heading, ready for the next turn.
 */
#include "system/render/FreeCamera.h"

#include "platform/InputEvent.h"
#include "system/input/InputMgrDInput.h"

namespace {

constexpr Vec3 kWorldUp{0, 1, 0};
constexpr float kTurnPerFrame = 0.0058178f;

float KeyAxis(uint8_t positive, uint8_t negative) {
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    return static_cast<float>(input.WasKeyDown(positive) - input.WasKeyDown(negative));
}

}  // namespace

CFreeCamera::CFreeCamera()
    : CCamera({50, 50, -50}, {}),
      m_forward(Normalize(GetTarget() - GetEye())),
      m_right(Normalize(Cross(kWorldUp, m_forward))) {}

void CFreeCamera::Update() {
    const Quat turn = Quat::RotationAxis(m_right, KeyAxis(kKeyI, kKeyK) * kTurnPerFrame) *
                      Quat::RotationAxis(kWorldUp, KeyAxis(kKeyL, kKeyJ) * kTurnPerFrame);
    m_forward = Normalize(Rotate(m_forward, turn));
    // A step is one unit per call, whatever the frame time. Sideways steps still use the right
    // vector from before this turn.
    SetEye(GetEye() + m_forward * KeyAxis(kKeyW, kKeyS) + m_right * KeyAxis(kKeyD, kKeyA));
    m_right = Normalize(Cross(Rotate(GetUp(), turn), m_forward));
    SetUp(Normalize(Cross(m_forward, m_right)));
}
