#pragma once

#include <array>
#include <cstdint>

#include "scene/stage/SceneIds.h"

class CStageScene;

/// The community hall's skyline, which glows under the mouse, and its flickering window.
class CHallLights {
public:
    explicit CHallLights(CStageScene& scene) : m_scene(scene) {}

    /// Once a frame. It also moves the scene's hall state on.
    void Update();

private:
    enum class Fade { Off, In, Lit, Out };
    struct Building {
        Fade fade = Fade::Off;
        uint32_t since = 0;
    };

    void UpdateStanding();
    void FadeInBuilding(int index);
    void FadeOutBuilding(int index);
    void SetLevel(int prop, uint32_t gray) const;

    CStageScene& m_scene;
    std::array<Building, HallProp::kBuildingCount> m_buildings;
    uint32_t m_nFlickerStamp = 0;
    size_t m_nFlicker = 0;
};
