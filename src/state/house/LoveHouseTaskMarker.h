#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "2DControl/dialog/UiScope.h"
#include "data/player/CohabitTasks.h"
#include "system/render/PictureRecord.h"

class CBillboardSet;
class CSceneNode;

/// What the mark over the love house's task board says.
enum class TaskMarkState : uint8_t { UnderWay = 0, Completed = 1, None = 2, Available = 255 };

/// The cohabitation tasks as the board shows them: one that is done before one that is on offer, before one that is
/// under way; none when the list holds none of them.
TaskMarkState TaskMarkStateOf(const std::map<int32_t, CCohabitTaskInfo>& tasks);

/// The blinking mark over the task board of the love house. It follows the player's cohabitation tasks, and goes for
/// good once there are none.
class CLoveHouseTaskMarker final : public CUiComponent {
public:
    static constexpr uint32_t kFrameMs = 150;

    explicit CLoveHouseTaskMarker(CUiScope& screen);
    ~CLoveHouseTaskMarker() override;

    /// Over the board of the house's type, under `root`; a type without a board has no mark.
    void Attach(CSceneNode& root, uint8_t houseType);
    /// Off the scene; before the scene goes.
    void Detach();

    TaskMarkState GetState() const { return m_state; }
    /// Whether the mark is in the scene.
    bool IsShown() const { return m_pMark != nullptr; }
    size_t GetFrame() const { return m_nFrame; }

private:
    void Update() override;
    /// From the player's task list.
    void Refresh();
    void Show(TaskMarkState state);
    void Remove();

    CSceneNode* m_pRoot = nullptr;
    std::unique_ptr<CBillboardSet> m_pMark;
    TaskMarkState m_state = TaskMarkState::None;
    PictureFrames m_available, m_underWay, m_completed;
    size_t m_nFrame = 0;
    uint32_t m_nFrameStamp = 0;
};
