/*
 * Records a short video with a sound file mixed in, decodes the result and checks that a flash in
 * the picture and a burst in the sound fall at the same moment. Frames are captured into a
 * temporary file first; after the capture stops, the format, duration and sound are set, and Save
 * writes the final file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Bytes.h"
#include "platform/FileSystem.h"
#include "platform/VideoRecorder.h"
#include "support/DecodeVideo.h"
#include "support/TestPaths.h"

namespace {

constexpr int kWidth = 800, kHeight = 600, kRate = 20;

/// A mono WAV of silence with a loud square wave from `burstMs` on.
Bytes MakeWav(int rate, uint32_t lengthMs, uint32_t burstMs) {
    const uint32_t frames = static_cast<uint32_t>(rate) * lengthMs / 1000;
    CByteWriter out;
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining headers plus 2 for
    // each sample.
    out.WriteBytes(AsBytes(std::string_view("RIFF")))
        .U32(36 + frames * 2)
        .WriteBytes(AsBytes(std::string_view("WAVE")));
    out.WriteBytes(AsBytes(std::string_view("fmt "))).U32(16).U16(1).U16(1).U32(static_cast<uint32_t>(rate));
    out.U32(static_cast<uint32_t>(rate) * 2).U16(2).U16(16);
    out.WriteBytes(AsBytes(std::string_view("data"))).U32(frames * 2);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        // At 22050 Hz a burst at 1000 ms starts with sample 22050. The sign then flips every 20
        // samples, a tone of about 551 Hz.
        const bool loud = frame * 1000 / static_cast<uint32_t>(rate) >= burstMs;
        out.I16(loud ? (frame / 20 % 2 ? 20000 : -20000) : 0);
    }
    return out.Take();
}

/// A frame of one grey, bottom row first as the renderer gives it.
Bytes Frame(uint8_t grey) {
    Bytes frame(static_cast<size_t>(kWidth) * kHeight * 4);
    for (size_t i = 0; i < frame.size(); i += 4) {
        frame[i] = frame[i + 1] = frame[i + 2] = grey;
        frame[i + 3] = 255;
    }
    return frame;
}

}  // namespace

TEST(VideoRecorderTest, TheVideoDecodesWithItsLengthItsPictureAndItsSoundInStep) {
    CTempDir folder;
    FileSystem::SetRoot(folder.Path());
    ASSERT_TRUE(FileSystem::Save("music\\song.wav", MakeWav(22050, 3000, 1000)));
    const std::filesystem::path temp = folder.Path() / "video_temp.avi", final = folder.Path() / "video.avi";

    // Three seconds: black, then white from 1.5 s, when the song's burst comes, for the song starts at 0.5 s.
    constexpr int kFrames = 60, kFlashFrame = 30;
    {
        CBaseObj video;
        video.Open(temp);
        video.SetFrameRate(kRate);
        for (int frame = 0; frame < kFrames; ++frame) ASSERT_TRUE(video.AddFrame(Frame(frame < kFlashFrame ? 0 : 255)));
        EXPECT_FALSE(video.AddFrame(ByteView(Frame(0)).first(100)));  // nothing but whole frames
        video.StopCapture();
        // Frames after StopCapture are refused, so the count stays at 60.
        EXPECT_FALSE(video.AddFrame(Frame(0)));
        video.SetFormat(kWidth, kHeight, 32);
        video.SetDuration(kFrames * 1000 / kRate, 0);
        // The song's 1000 ms mark falls at 1500 ms of the video, which is frame 30 at 50 ms a
        // frame.
        video.AddSoundFile("music\\song.wav", 500, 3000, 0, 2500);
        ASSERT_TRUE(video.Save(final));
    }
    const Decoded decoded = DecodeVideo(final);
    EXPECT_EQ(decoded.width, kWidth);
    EXPECT_EQ(decoded.height, kHeight);
    ASSERT_EQ(decoded.brightness.size(), static_cast<size_t>(kFrames));
    // The tolerance is little more than one frame.
    EXPECT_NEAR(decoded.seconds, 3.0, 0.06);
    EXPECT_EQ(FirstAbove(decoded.brightness, 128), static_cast<size_t>(kFlashFrame));
    // There is one loudness value for each millisecond, so an index into the list is a time in ms.
    ASSERT_NEAR(static_cast<double>(decoded.loudness.size()), 3000.0, 5.0);
    const size_t burstMs = FirstAbove(decoded.loudness, 10000);
    EXPECT_NEAR(static_cast<double>(burstMs), kFlashFrame * 1000.0 / kRate, 2.0);
}
