#pragma once

#include <cstdint>

#include "note/field/FrameList.h"

/// The pictures that end a match that its players are out of: a frame every 300 ms, over the middle of the screen,
/// with their sound as they start. Main thread.
class CGameOverPictures {
public:
    /// Loads the frames; a match without them ends without pictures.
    void Load();
    /// Starts the pictures once; later calls do nothing.
    void Start();
    /// Each frame. True in the frame in which the last picture has had its time.
    bool Step();
    bool IsRunning() const { return m_state == State::Running; }
    bool HasStarted() const { return m_state != State::None; }
    /// Draws the picture of the moment while they run, in the screen's 3D pass.
    void Render() const;

private:
    enum class State { None, Running, Done };
    State m_state = State::None;
    CFrameList m_frames;
    int m_nFrame = 0;
    uint32_t m_nStamp = 0;
};
