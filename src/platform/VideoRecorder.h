#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Bytes.h"

/// Records a video: the captured frames go into a temporary AVI as they come, and Save writes the final AVI with the
/// sound files that were added laid under the picture by video time, mixed. Main thread.
class CBaseObj {
public:
    static constexpr int kSampleRate = 44100;

    CBaseObj();
    ~CBaseObj();
    CBaseObj(const CBaseObj&) = delete;
    CBaseObj& operator=(const CBaseObj&) = delete;

    /// The temporary file that takes the frames; the encoder starts with the first frame.
    void Open(const std::filesystem::path& tempFile);
    void SetFrameRate(int framesPerSecond);
    /// The size that each frame must have; 32 bits a pixel.
    void SetFormat(int width, int height, int bitsPerPixel);
    /// No frame is taken after this.
    void StopCapture();
    /// One frame of ARGB pixels, bottom row first. False when it is refused.
    bool AddFrame(ByteView frame);
    void SetDuration(uint32_t ms, uint32_t reserved);
    /// A sound file of the game's (Ogg Vorbis or WAV), played from `offsetMs` into it at `startMs` of the video until
    /// `endMs`; `lengthMs` is that span.
    void AddSoundFile(std::string name, uint64_t startMs, uint64_t endMs, uint64_t offsetMs, uint64_t lengthMs);
    /// Writes the video and its sound. False, with the reason logged, when it cannot.
    bool Save(const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
