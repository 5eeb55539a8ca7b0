#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/audio/Audio.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SysMusic.h"
#include "sound/WaveFormat.h"
#include "support/TestPaths.h"
#include "system/InstanceMgr.h"

/// A mono sound that holds one level, so that captured output shows gains directly.
inline Wave SteadyWave(float level, uint32_t ms) {
    CByteWriter samples;
    for (uint32_t i = 0; i < CAudioCapture::kRate * ms / 1000; ++i) samples.I16(static_cast<int16_t>(level * 32768));
    return {WaveFormat::ForPcm(1, CAudioCapture::kRate, 16), samples.Take()};
}

/// Steps the clock and gives the last frame that was heard.
inline CAudioCapture::Frame HearAfter(CAudioCapture& capture, uint32_t ms) {
    Clock::Advance(ms);
    return capture.Take().back();
}

/// The sound managers on the stepped clock, in an empty installation.
class CSoundTest : public testing::Test {
protected:
    CSoundTest() {
        FileSystem::SetRoot(m_folder.Path());
        Clock::UseSteppedTime();
        m_instances.emplace();
        m_music.Initialize();
        m_sounds.emplace();
    }

    void Wait(uint32_t ms) {
        Clock::Advance(ms);
        LocalTime().Update();
    }

    CTempDir m_folder;
    std::optional<CInstanceMgr> m_instances;
    CSysMusic m_music;
    std::optional<CSoundEffectMgr> m_sounds;
};
