/*
 * Steps the community hall's lights according to the state that the scene holds, writing grey
 * levels from 0 to 255 into prop materials. Update acts on that state and, while it is Standing,
 * hands over to UpdateStanding, which runs a separate fade for each building and the flicker of
 * the window. Fades and flicker go by the local clock, not by a count of frames.
 */
#include "scene/stage/HallLights.h"

#include "scene/stage/StageScene.h"
#include "system/InstanceMgr.h"
#include "system/render/MeshRes.h"

namespace {

constexpr uint32_t kFadeMs = 400;
constexpr uint32_t kFlickerMs = 125;
constexpr uint32_t kFull = 255;
// clang-format off
constexpr uint8_t kFlickerPercent[] = {
    0, 50, 80, 0, 30, 90, 0, 50, 60, 70, 80, 90,
    0, 50, 80, 0, 30, 90, 0, 50, 60, 70, 80, 90,
    0, 50, 80, 0, 30, 90, 0, 50, 60, 70, 80, 90,
    0, 30, 50, 70, 90, 100, 0, 0, 20, 60, 70, 100,
};
// clang-format on

}  // namespace

void CHallLights::Update() {
    // A reference, so the assignments below change the scene's own state.
    HallState& state = m_scene.m_nHallState;
    switch (state) {
    case HallState::Restart:
        m_nFlickerStamp = LocalTime().Now();
        state = HallState::Standing;
        [[fallthrough]];
    case HallState::Standing: UpdateStanding(); break;
    case HallState::Travelling:
        for (int i = 0; i < HallProp::kBuildingCount; ++i) SetLevel(HallProp::kFirstBuilding + i, 0);
        SetLevel(HallProp::kWindow, 0);
        break;
    case HallState::Arriving:
    // The window is lit on two updates in a row: Arriving becomes AlmostThere, and AlmostThere
    // becomes Arrived.
    case HallState::AlmostThere:
        SetLevel(HallProp::kWindow, kFull);
        state = state == HallState::Arriving ? HallState::AlmostThere : HallState::Arrived;
        break;
    case HallState::Leaving:
    case HallState::Waiting:
        SetLevel(HallProp::kWindow, 0);
        state = HallState::Waiting;
        break;
    case HallState::Arrived:
    case HallState::ArrivalHandled: break;
    }
}

void CHallLights::UpdateStanding() {
    for (int i = 0; i < HallProp::kBuildingCount; ++i) {
        const bool selected = m_scene.m_nHallSelected == HallProp::kFirstBuilding + i;
        const Fade fade = m_buildings[i].fade;
        // A fade runs to its end once begun: a building deselected while In still reaches Lit, and
        // only then fades out.
        if (fade == Fade::In || (fade == Fade::Off && selected)) FadeInBuilding(i);
        else if (fade == Fade::Out || (fade == Fade::Lit && !selected)) FadeOutBuilding(i);
        else if (fade == Fade::Off) SetLevel(HallProp::kFirstBuilding + i, 0);
    }
    if (LocalTime().CheckElapsed(m_nFlickerStamp, kFlickerMs + 1, true)) {
        m_nFlicker = (m_nFlicker + 1) % std::size(kFlickerPercent);
        // 0.01f lies just under 0.01 and the cast cuts off the fraction, so 50 percent gives 127
        // and 100 percent gives 254.
        SetLevel(HallProp::kWindow, static_cast<uint32_t>(kFlickerPercent[m_nFlicker] * double{0.01f} * kFull));
    }
}

void CHallLights::FadeInBuilding(int index) {
    Building& building = m_buildings[index];
    if (building.fade == Fade::Off) building = {Fade::In, LocalTime().Now()};
    const uint32_t elapsed = LocalTime().Now() - building.since;
    // After 100 ms the level is 100 * 255 / 400 = 63.
    SetLevel(HallProp::kFirstBuilding + index, std::min(elapsed, kFadeMs) * kFull / kFadeMs);
    if (elapsed > kFadeMs) building.fade = Fade::Lit;
}

void CHallLights::FadeOutBuilding(int index) {
    Building& building = m_buildings[index];
    if (building.fade == Fade::Lit) building = {Fade::Out, LocalTime().Now()};
    const uint32_t elapsed = LocalTime().Now() - building.since;
    // The cap comes before the subtraction, which is unsigned and would wrap past 400 ms. After
    // 100 ms the level is 300 * 255 / 400 = 191.
    SetLevel(HallProp::kFirstBuilding + index, (kFadeMs - std::min(elapsed, kFadeMs)) * kFull / kFadeMs);
    if (elapsed > kFadeMs) building.fade = Fade::Off;
}

void CHallLights::SetLevel(int prop, uint32_t gray) const {
    const auto level = static_cast<int>(gray);
    if (MeshMaterial* material = m_scene.GetPropMaterial(prop)) material->modulate = Argb(0, level, level, level);
}
