#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/VideoRecorder.h"
#include "state/common/PlayRecorder.h"

/// The video that a replay records of itself while the session asks for one: a frame per 50 ms of game time, named
/// by the moment it began, with each section's song mixed under the picture when it is saved. Main thread.
class CReplayVideo {
public:
    /// Opens the video's temporary file; null if it has no place.
    static std::unique_ptr<CReplayVideo> Start();
    /// Saves the video, or keeps its frames in the temporary file if it cannot be written, and ends the session's
    /// request for one.
    ~CReplayVideo();
    CReplayVideo(const CReplayVideo&) = delete;
    CReplayVideo& operator=(const CReplayVideo&) = delete;

    /// Each frame: the frame just drawn. False in the frame in which the recorder refuses the first one; the video is
    /// then given up, and takes no more.
    bool CaptureFrame();
    /// A section's song, `music`, begins to be heard in the video from now; and stops.
    void StartSound(size_t section, const std::string& music);
    void EndSound(size_t section);

private:
    static constexpr uint8_t kFrameRate = 20;
    /// A song's music as the video hears it: from when it started to when it stopped, in video time.
    struct SoundSegment {
        std::string path;
        uint32_t start = 0, end = 0;
        bool used = false;
    };

    CReplayVideo(std::string temp, std::string final);
    uint32_t VideoTime() const { return m_nFrameCount * 1000 / kFrameRate; }

    std::unique_ptr<CBaseObj> m_pRecorder;
    std::string m_strTemp, m_strFinal;
    uint32_t m_nFrameCount = 0;
    bool m_bFirstFrameTaken = false;
    std::array<SoundSegment, CPlayRecorder::kSections> m_segments;
};
