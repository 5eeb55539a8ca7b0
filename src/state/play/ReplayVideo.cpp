/*
 * Records a replay into a temporary video file frame by frame and, on destruction, mixes the songs
 * in and saves it under its final name. Time is counted in captured frames, not by a clock, so
 * pictures and sound segments share one scale. The recorder pointer tells whether there is a video
 * at all. Start hands out an object only when it is set, and the destructor undoes the recording
 * state only then.
 */
#include "state/play/ReplayVideo.h"

#include "base/Format.h"
#include "base/Geometry.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "system/GameMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/RenderSysD3D.h"

std::unique_ptr<CReplayVideo> CReplayVideo::Start() {
    const Clock::DateTime now = Clock::LocalDateTime();
    const std::string stem =
        Format("%04d%02d%02d_%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
    std::unique_ptr<CReplayVideo> video(new CReplayVideo(stem + "_temp.avi", stem + ".avi"));
    // An object without a recorder is destroyed here. Its destructor returns at once, so the
    // recording flag, the session's request and the files are left as they were.
    return video->m_pRecorder ? std::move(video) : nullptr;
}

CReplayVideo::CReplayVideo(std::string temp, std::string final)
    : m_strTemp(std::move(temp)), m_strFinal(std::move(final)) {
    const std::optional<std::filesystem::path> file = FileSystem::Resolve(m_strTemp);
    if (!file) return;
    m_pRecorder = std::make_unique<CBaseObj>();
    m_pRecorder->Open(*file);
    m_pRecorder->SetFrameRate(kFrameRate);
    IGameMgr::Get().SetRecording(true);
}

CReplayVideo::~CReplayVideo() {
    if (!m_pRecorder) return;
    constexpr const char* kSite = "CReplayVideo";
    m_pRecorder->StopCapture();
    IGameMgr::Get().SetRecording(false);
    bool saved = false;
    // A video given up after its first frame has a count of 1, so it is not saved and its
    // temporary file is removed below.
    if (m_nFrameCount > 1) {
        m_pRecorder->SetFormat(kScreenWidth, kScreenHeight, 32);
        m_pRecorder->SetDuration(VideoTime(), 0);
        for (const SoundSegment& segment : m_segments) {
            // StartSound sets end equal to start, so a song that was never ended has no length and
            // is left out of the mix.
            if (segment.used && segment.end > segment.start)
                m_pRecorder->AddSoundFile(segment.path, segment.start, segment.end, 0, segment.end - segment.start);
        }
        const std::optional<std::filesystem::path> final = FileSystem::Resolve(m_strFinal);
        saved = final && m_pRecorder->Save(*final);
    }
    // The recorder goes before the temporary file is removed, so that this object no longer works
    // on the file.
    m_pRecorder.reset();
    // The frames stay in the temporary file when the video could not be written, so they are not lost.
    if (saved || m_nFrameCount <= 1) FileSystem::Remove(m_strTemp);
    else LogWarning(kSite, "the video %s was not written; its frames are kept in %s", m_strFinal, m_strTemp);
    CClientConfig::Get().Session().recordVideo = false;
    CRenderSysD3D::Get().ReleaseRecordTarget();
}

bool CReplayVideo::CaptureFrame() {
    // A video given up takes no more frames, so that nothing is written of it.
    if (m_nFrameCount == 1 && !m_bFirstFrameTaken) return true;
    const bool accepted = m_pRecorder->AddFrame(CRenderSysD3D::Get().ReadRecordFrame());
    // Only a refusal of the very first frame gives the video up. The count still goes to 1, and
    // that together with m_bFirstFrameTaken being false marks the state tested at the top.
    const bool refused = !accepted && m_nFrameCount == 0;
    if (refused) LogWarning("CReplayVideo::CaptureFrame", "the video recorder refuses the first frame");
    m_bFirstFrameTaken = m_bFirstFrameTaken || accepted;
    // Later refused frames are counted too, so video time keeps pace with the calls: after 40 of
    // them it stands at 2000 ms.
    ++m_nFrameCount;
    return !refused;
}

// Starting a section again replaces its earlier segment. A section outside the array is ignored.
void CReplayVideo::StartSound(size_t section, const std::string& music) {
    if (section < m_segments.size())
        m_segments[section] = {.path = music, .start = VideoTime(), .end = VideoTime(), .used = true};
}

void CReplayVideo::EndSound(size_t section) {
    if (section < m_segments.size() && m_segments[section].used) m_segments[section].end = VideoTime();
}
