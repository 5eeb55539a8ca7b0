/*
 * Plays sounds made in memory through CVoice and checks position, loudness, end and refusal. The
 * timeline and loudness tests put Clock on stepped time first, so that results follow from the
 * milliseconds advanced and not from the machine's speed. Loudness comes from a CAudioCapture that
 * is set up before the voice, and HearAfter reads it. The device test opens a null driver instead
 * and waits for the voice to end, and the last two tests cut or alter files and check what is
 * refused, kept and logged.
 */
#include <cstdlib>

#include "base/Log.h"
#include "platform/audio/Voice.h"
#include "sample/music/Synth.h"
#include "support/LogCapture.h"
#include "support/SoundFixture.h"

namespace {

// Ogg files pass through here as a.wav too and still open, so the bytes and not the name decide
// how a sound is read.
std::unique_ptr<CVoice> VoiceOf(Bytes file, CVoice::Loading loading = CVoice::Loading::Stream) {
    return CVoice::FromMemory(std::make_shared<const Bytes>(std::move(file)), loading, "a.wav");
}

/// Whether the output is captured or goes nowhere.
class CVoiceTimeline : public testing::TestWithParam<bool> {
protected:
    CVoiceTimeline() {
        Clock::UseSteppedTime();
        if (GetParam()) m_capture.emplace();
    }
    std::optional<CAudioCapture> m_capture;
};

TEST_P(CVoiceTimeline, FollowsTheClockThroughPauseSeekAndEnd) {
    const auto voice = VoiceOf(ToOggFile(SteadyWave(0.5f, 3000)));
    EXPECT_EQ(voice->GetLengthMs(), 3000u);
    // The second argument starts the voice paused: after 500 ms it counts as playing, yet its
    // position is 0.
    voice->Play(false, true);
    Clock::Advance(500);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(voice->GetPositionMs(), 0u);

    voice->SetPaused(false);
    Clock::Advance(1237);
    EXPECT_EQ(voice->GetPositionMs(), 1237u);
    voice->SetPaused(true);
    // The pause adds nothing: 1237 ms before it and 1 ms after it give 1238.
    Clock::Advance(400);
    voice->SetPaused(false);
    Clock::Advance(1);
    EXPECT_EQ(voice->GetPositionMs(), 1238u);

    // 2900 + 99 = 2999 is still within the 3000 ms, and 2 more pass the end. The finished voice
    // keeps its length as its position until Stop.
    voice->SeekMs(2900);
    Clock::Advance(99);
    EXPECT_TRUE(voice->IsPlaying());
    Clock::Advance(2);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(voice->GetPositionMs(), 3000u);
    voice->Stop();
    EXPECT_EQ(voice->GetPositionMs(), 0u);
}

TEST_P(CVoiceTimeline, Loops) {
    const auto voice = VoiceOf(ToWavFile(SteadyWave(0.5f, 30)));
    voice->Play(true);
    // 10010 = 333 x 30 + 20, so the voice stands 20 ms into a round.
    Clock::Advance(10010);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(voice->GetPositionMs(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Audio, CVoiceTimeline, testing::Bool());

TEST(Audio, VolumeAndPanScaleEachSideOfAStereoSound) {
    Clock::UseSteppedTime();
    CAudioCapture capture;
    CByteWriter samples;
    // Eight-bit samples rest at 128: 192 gives 64 / 128 = 0.5 on the left, 96 gives -32 / 128 =
    // -0.25 on the right.
    for (int i = 0; i < 22050; ++i) samples.U8(128 + 64).U8(128 - 32);
    const auto voice = CVoice::FromPcm({{2, 22050, 8}, samples.Take()});
    voice->Play();

    // Pan lowers the far side alone: -1 silences the right, and 0.5 halves the left and leaves the
    // right at -0.25.
    const struct {
        float volume, pan, left, right;
    } kCases[] = {{1, 0, 0.5f, -0.25f}, {0.5f, 0, 0.25f, -0.125f}, {1, -1, 0.5f, 0}, {1, 0.5f, 0.25f, -0.25f}};
    for (const auto& test : kCases) {
        voice->SetVolume(test.volume);
        voice->SetPan(test.pan);
        const auto heard = HearAfter(capture, 100);
        EXPECT_NEAR(heard.left, test.left, 0.002);
        EXPECT_NEAR(heard.right, test.right, 0.002);
    }
}

TEST(Audio, AThreeMinuteSongEndsOnItsMillisecond) {
    Clock::UseSteppedTime();
    CAudioCapture capture;
    const auto voice = CVoice::FromPcm({{1, 44100, 8}, Bytes(44100 * 180, 128 + 64)});
    voice->Play();
    // 179 s and 999 ms are still heard; 2 ms more make 180.001 s, past the last sample.
    for (int second = 0; second < 179; ++second) ASSERT_NEAR(HearAfter(capture, 1000).left, 0.5, 0.002);
    EXPECT_NEAR(HearAfter(capture, 999).left, 0.5, 0.002);
    EXPECT_NEAR(HearAfter(capture, 2).left, 0, 0.002);
}

TEST(Audio, ADeviceIsFedWithoutTheCallersHelp) {
    // OpenAL Soft reads this variable when it starts, so it has to be set before Audio::Open.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(Audio::Open());
    const auto voice = VoiceOf(ToWavFile(SteadyWave(0.5f, 500)));
    voice->Play();
    while (voice->IsPlaying()) Clock::Sleep(5);
    EXPECT_EQ(voice->GetPositionMs(), 500u);
    Audio::Close();
}

TEST(Audio, DamagedFilesAreRefusedOrPlayWhatTheyHave) {
    const Bytes wav = ToWavFile(SteadyWave(0.5f, 100));
    const Bytes ogg = ToOggFile(SteadyWave(0.5f, 100));
    for (const size_t size : {0, 3, 12, 30, 46}) {
        EXPECT_FALSE(VoiceOf(Bytes(wav.begin(), wav.begin() + size))) << size;
        EXPECT_FALSE(VoiceOf(Bytes(ogg.begin(), ogg.begin() + size))) << size;
    }
    // The 4410 bytes cut off hold half of the samples, so 50 of the 100 ms remain and still play.
    EXPECT_EQ(VoiceOf(Bytes(wav.begin(), wav.end() - 4410))->GetLengthMs(), 50u);
    Bytes noChannels = wav;
    noChannels[22] = 0;
    EXPECT_FALSE(VoiceOf(noChannels));
}

// Each file that cannot be played is logged with its name and the reason, the first time the game asks for it.
TEST(Audio, ARefusedSoundIsLoggedOnceWithItsNameAndTheReason) {
    const Bytes wav = ToWavFile(SteadyWave(0.5f, 100));
    const Bytes ogg = ToOggFile(SteadyWave(0.5f, 100));
    const auto changed = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes file = wav;
        std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<ptrdiff_t>(at));
        return file;
    };
    const struct {
        const char* name;
        Bytes file;
        const char* logged;
    } cases[] = {
        {"24bit.wav", changed(34, {24, 0}), "24bit.wav: 24 bits a sample, where 8 or 16 play"},
        {"three.wav", changed(22, {3, 0}), "three.wav: 3 channels, where 1 or 2 play"},
        {"still.wav", changed(24, {0, 0, 0, 0}), "still.wav: 0 samples a second"},
        {"cut.wav", Bytes(wav.begin(), wav.begin() + 30), "cut.wav: the data ends too early"},
        {"riff.wav", changed(0, {'R', 'I', 'F', 'X'}), "riff.wav: not a RIFF file"},
        {"cut.ogg", Bytes(ogg.begin(), ogg.begin() + 60), "cut.ogg: not an Ogg Vorbis sound"},
    };
    std::vector<std::string> texts;
    CLogger logger;
    logger.AddTarget(std::make_unique<CLogCapture>(texts, LogLevel::Easy));
    for (const auto& test : cases) {
        for (int time = 0; time < 2; ++time)
            EXPECT_FALSE(
                CVoice::FromMemory(std::make_shared<const Bytes>(test.file), CVoice::Loading::Sample, test.name));
    }
    // Each file was asked for twice, so a single line for each shows that the second refusal was
    // silent.
    std::vector<std::string> expected;
    for (const auto& test : cases) expected.emplace_back(test.logged);
    EXPECT_EQ(texts, expected);
}

}  // namespace
