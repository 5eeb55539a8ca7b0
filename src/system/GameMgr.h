#pragma once

#include <string_view>

#include "base/Singleton.h"

/// What screens may ask of the game manager. Main thread.
class IGameMgr : public CSingleton<IGameMgr> {
public:
    virtual ~IGameMgr() = default;

    /// Saves the frame as `folder` + the date and time + `extension`, such as "screensave\\" and ".bmp".
    virtual void SaveScreenshot(std::string_view folder, std::string_view extension) = 0;
    /// While on, each frame is kept for the video recorder and lasts exactly 50 ms of game time.
    virtual void SetRecording(bool recording) = 0;
};
