/*
 * Plays sounds through the sound manager and CSoundPlayer and measures what comes out of an audio
 * capture. Test waves are steady, so the level heard is the sum of the playing sounds, each scaled
 * by its volume. Write and WriteEffect must store a file before it is played, and Level lets time
 * pass before it measures. Deciphering of music files and the tables of pet voices are checked as
 * well.
 */
#include "base/Cipher.h"
#include "platform/PlatformIni.h"
#include "sample/music/Synth.h"
#include "sound/DSoundBuffer.h"
#include "sound/EffectFiles.h"
#include "sound/SoundPlayer.h"
#include "support/SoundFixture.h"

namespace {

class SoundEffectMgr : public CSoundTest {
protected:
    // At full effect volume a wave is heard at its own level, so the expected sums can be read off
    // the waves.
    SoundEffectMgr() { m_sounds->SetEffectVolume(kMaxVolume); }

    static void Write(std::string_view name, float level, uint32_t ms) {
        FileSystem::Save(name, ToWavFile(SteadyWave(level, ms)));
    }
    static void WriteEffect(int index, float level, uint32_t ms) {
        Write(Format("SE\\%s", kEffectFiles[index]), level, ms);
    }
    /// In hundredths of full scale.
    long Level(uint32_t afterMs = 50) {
        Wait(afterMs);
        // Take hands over what was captured during the wait, and the last frame tells what still
        // sounds at its end.
        return std::lround(m_capture.Take().back().left * 100);
    }

    CAudioCapture m_capture;
};

TEST_F(SoundEffectMgr, TenEffectsSoundAtOnce) {
    WriteEffect(1, 0.3f, 2500);
    WriteEffect(2, 0.01f, 2500);
    // Nothing has played yet, so this must do nothing.
    StopSE(StopScope::Last);
    PlaySE(1);
    // The length is in whole seconds: 2500 ms gives 2.
    EXPECT_EQ(m_sounds->GetLastSELength(), 2u);
    // The two indexes outside the table are ignored. Nine plays of effect 2 join effect 1 and fill
    // ten places: 30 + 9 = 39.
    for (const int index : {-1, kEffectCount, 2, 2, 2, 2, 2, 2, 2, 2, 2}) PlaySE(index);
    EXPECT_EQ(Level(), 39);
    // The eleventh sound takes the place of the oldest, effect 1, which leaves ten at 0.01 each.
    PlaySE(2);
    EXPECT_EQ(Level(), 10);
    StopSE(StopScope::Last);
    EXPECT_EQ(Level(), 9);
    m_sounds->PlayVoiceSE(1);
    StopSE(StopScope::All);
    EXPECT_EQ(Level(), 0);
}

TEST_F(SoundEffectMgr, APreloadedEffectNeedsNoFileAndOutlivesItsBuffer) {
    FileSystem::Save("SE\\ready.wav", ToOggFile(SteadyWave(0.5f, 2000)));
    m_sounds->PreloadPlayEffects();
    // From here the effect can come from the preloaded buffer alone.
    FileSystem::Remove("SE\\ready.wav");
    PlaySE(Se::kReady);
    // Freeing the buffers must not cut off the sound in progress. The next play finds neither
    // buffer nor file, hence the length 0.
    m_sounds->FreeEffectBuffers();
    EXPECT_NEAR(Level(1500), 50, 5);
    PlaySE(Se::kReady);
    EXPECT_EQ(m_sounds->GetLastSELength(), 0u);
}

TEST_F(SoundEffectMgr, AnAmbientEffectWaitsItsTurnAndLeavesTheVoiceStoppable) {
    WriteEffect(1, 0.1f, 100);
    WriteEffect(2, 0.2f, 1000);
    m_sounds->PlayAmbientSE(2);
    EXPECT_EQ(Level(), 0);
    // An ambient effect is silent when asked for too early. After this wait it plays once, and the
    // second request right behind it is refused: 10 + 20 = 30.
    Wait(21000);
    m_sounds->PlayVoiceSE(1);
    m_sounds->PlayAmbientSE(2);
    m_sounds->PlayAmbientSE(2);
    EXPECT_EQ(Level(), 30);
    // The ambient effect lasts 1000 ms and is over, while the voice sounds on although its file
    // holds just 100 ms. StopVoice must still reach it.
    EXPECT_EQ(Level(1100), 10);
    m_sounds->StopVoice();
    EXPECT_EQ(Level(), 0);
}

TEST_F(SoundEffectMgr, ScreenMusicGoesOnAndNeverRepeatsALobbyTune) {
    for (int tune = 0; tune < kTuneCount; ++tune) Write(TuneFile(tune), 0.5f, 200);
    NowPlaying& playing = m_music.GetNowPlaying();
    // Screen music is refused until the pause is lifted.
    EXPECT_FALSE(m_sounds->PlayScreenBgm());
    m_sounds->PauseBgm(false);
    for (int round = 0; round < 30; ++round) {
        const int previous = playing.tune;
        // Odd rounds let the 200 ms tune run out and even rounds ask for a new one, so both ways
        // to change tunes are covered.
        if (round % 2) Wait(200);
        else m_sounds->RequestNewTune();
        EXPECT_TRUE(m_sounds->PlayScreenBgm());
        EXPECT_TRUE(playing.tune >= 15 && playing.tune <= 19 && playing.tune != previous);
        EXPECT_EQ(playing.startTime, LocalTime().Now());
        EXPECT_TRUE(std::exchange(playing.changed, false));
        // While the tune plays, a second call must leave it alone and not report a change.
        m_sounds->PlayScreenBgm();
        EXPECT_FALSE(playing.changed);
    }
    EXPECT_EQ(Level(), 25);
    // The volume scales the wave: 0.5 * 51 / 255 = 0.1.
    m_sounds->SetBgmVolume(51);
    EXPECT_EQ(Level(), 10);
    m_sounds->StopBgm();
    EXPECT_FALSE(m_sounds->PlayScreenBgm());
    EXPECT_EQ(Level(), 0);

    for (const auto& [kind, tune] : {std::pair{-1, 12}, {1, 13}, {14, 14}, {101, 1}, {120, 1}}) {
        m_sounds->PlayBgm(kind, true);
        EXPECT_EQ(playing.tune, tune);
    }
    EXPECT_EQ(TuneName(12), "BGM\\BMG_000");
}

TEST_F(SoundEffectMgr, GameMusicWaitsForItsStart) {
    Write("music\\a.ogg", 0.5f, 5200);
    m_sounds->SetMusicVolume(102);
    // The different case of the letters must still find the file. Loading alone makes no sound,
    // and the 300 ms spent waiting do not count towards the position.
    m_sounds->LoadGameMusic("Music\\A.ogg");
    EXPECT_EQ(Level(300), 0);
    m_sounds->StartGameMusic();
    EXPECT_EQ(Level(1900), 20);
    EXPECT_EQ(m_sounds->GetGameMusicPosition(), 1900u);
    // 5200 - 1900 = 3300 ms are left, reported as 4 seconds.
    EXPECT_EQ(m_sounds->GetGameMusicRemaining(), 4);
    m_sounds->StopGameMusic();
    EXPECT_FALSE(m_sounds->IsGameMusicRunning());
    EXPECT_EQ(Level(), 0);
}

TEST_F(SoundEffectMgr, AKeySoundStartsAtOnceAtItsLevelAndPan) {
    EXPECT_EQ(KeySoundLevel(16, 127), -1506);
    EXPECT_EQ(KeySoundLevel(16, 255), 0);
    // Each step from the centre, 8, is 375 hundredths of a decibel: (1 - 8) * 375 = -2625.
    EXPECT_EQ(KeySoundPan(1), -2625);
    EXPECT_EQ(KeySoundPan(16), 3000);

    ASSERT_TRUE(m_sounds->LoadKeySound(4, SteadyWave(0.5f, 100)));
    ASSERT_TRUE(m_sounds->LoadKeySound(1004, SteadyWave(0.5f, 100)));
    EXPECT_TRUE(m_sounds->PlayKeySound(4, 16, 4));
    const auto heard = HearAfter(m_capture, 5);
    EXPECT_NEAR(heard.left, 0.5, 0.002);
    // Pan 4 is -1500, so the right side is 15 dB lower: 0.5 * 0.178 = 0.089.
    EXPECT_NEAR(heard.right, 0.089, 0.002);
    EXPECT_TRUE(m_sounds->StopKeySound(4));
    // Stopping reports success only while the sound plays.
    EXPECT_FALSE(m_sounds->StopKeySound(4));
    m_sounds->PlayKeySound(1004, 16, 8);
    // Unlike sound 4, this one is heard at the lower level of -1506: 0.5 * 0.177 is about 0.09.
    EXPECT_EQ(Level(), 9);

    EXPECT_FALSE(m_sounds->LoadKeySound(2000, SteadyWave(0.5f, 100)));
    Wave compressed = SteadyWave(0.5f, 100);
    compressed.format.tag = 2;
    EXPECT_FALSE(m_sounds->LoadKeySound(4, compressed));
    // The refused compressed wave has also cleared sound 4, so the old one cannot be played.
    EXPECT_FALSE(m_sounds->PlayKeySound(4, 16, 8));
}

TEST_F(SoundEffectMgr, APlayerResumesOnlyWhatItPrepared) {
    Write("SE\\line.wav", 0.4f, 100);
    CSoundPlayer player;
    player.Play("SE\\line.wav", {.paused = true, .asSample = true});
    EXPECT_EQ(Level(), 0);
    // A prepared sample can be resumed again after it has ended, and starts from the beginning
    // each time.
    for (int i = 0; i < 2; ++i) {
        player.Resume();
        EXPECT_EQ(Level(), 40);
        EXPECT_EQ(Level(100), 0);
    }
    player.Play("SE\\line.wav", {});
    EXPECT_EQ(Level(), 20);
    Wait(100);
    // This sound was not prepared as paused, so Resume must not start it again.
    player.Resume();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundEffectMgr, EncipheredMusicIsDecipheredSavedAndPlayed) {
    PlatformIni::Set("music.byte_constant", "0x5A");
    PlatformIni::Set("music.short_file_key", "0102030405060708");
    const Bytes plain = ToWavFile(SteadyWave(0.4f, 100));
    MusicFileKey key{.key = {9, 8, 7, 6, 5, 4, 3, 2}};
    Bytes stored = DesCrypt(ByteView(plain).first(1024), key.key, DesDirection::Encrypt);
    // Subtraction from the constant undoes itself: 0x5A - (0x5A - b) = b, modulo 256. The first
    // 1024 bytes use DES instead.
    for (const uint8_t byte : ByteView(plain).subspan(1024)) stored.push_back(static_cast<uint8_t>(0x5A - byte));
    std::copy_n(stored.begin(), 512, key.head.begin());
    // The first 512 stored bytes travel in the key, so the file holds 1513 bytes of header and
    // then the rest.
    FileSystem::Save("music\\a.vym", CByteWriter().WriteZeros(1513).WriteBytes(ByteView(stored).subspan(512)).Data());

    CSoundPlayer player;
    player.PlayMusicFile("music\\a.ogg", key, {.loop = true});
    // Still heard after 250 ms, though the wave lasts 100, because it loops.
    EXPECT_EQ(Level(250), 20);
    EXPECT_EQ(FileSystem::Read("music\\a.ogg"), plain);

    FileSystem::Save("music\\b.vym", Bytes(1514));
    // One byte after the header makes 512 + 1 = 513, which is padded to the next multiple of the
    // 8-byte DES block, 520. With nothing after the header, Decrypt throws.
    EXPECT_EQ(CSysMusic::Decrypt("music\\b.ogg", key).size(), 520u);
    FileSystem::Save("music\\b.vym", Bytes(1513));
    EXPECT_THROW(CSysMusic::Decrypt("music\\b.ogg", key), CQelException);
    EXPECT_THROW(CSysMusic::Decrypt("x", key), CQelException);
}

TEST(SoundTables, PetsHaveTheirVoices) {
    const int kVoices[][3] = {{1000001, 1, 123}, {1000007, 1, 127}, {1000018, 1, 139}, {1000167, 1, 320},
                              {1000201, 1, 124}, {1000122, 2, 148}, {1000122, 5, 5},   {7, 1, 0}};
    // A number that is no pet, such as 7, gives effect 0.
    for (const auto& row : kVoices) EXPECT_EQ(PetVoiceEffect(row[0], row[1]), row[2]) << row[0];
    EXPECT_EQ(kEffectFiles[*PetEmoteEffect(4, 1000122, 3)], "GAOXING-MAONV-3.wav");
    // Emote number 9 falls back to the last recording, 3.
    EXPECT_EQ(kEffectFiles[*PetEmoteEffect(0, 1000123, 9)], "OTL-GIRL-3.wav");
    EXPECT_EQ(PetEmoteEffect(1, 1000123, 1), 1);
    EXPECT_EQ(PetEmoteEffect(7, 1000123, 2), 2);
    EXPECT_EQ(PetEmoteEffect(0, 1000001, 1), std::nullopt);
}

}  // namespace
