#pragma once

#include <string_view>

#include "base/Delegate.h"
#include "note/chart/Container.h"
#include "note/chart/NoteChart.h"

/// Replaces the sound manager's key samples with those of the music bank beside a chart. False if the bank is missing,
/// is no bank or holds a sample that cannot be played; a damaged container is a fatal error. Any thread.
bool LoadMusicBank(std::string_view chartPath, KeyBlockBytes& key, float chartVersion, const UsedSamples& usedSamples);

/// Turns one song's events into key sounds and watches for its control samples. Main thread.
class CKeySamplePlayer {
public:
    /// Starts the event's sample, or stops it at a long note's end. False if the event names none.
    bool PlayNoteSample(NoteEvent event);

    /// True once in a song: at the first call after the start sample, which is when the song's music is due.
    bool TakeStartSignal();

    /// Before a sample starts, whether or not the bank has it.
    CDelegateList<> OnKeySound;
    CDelegateList<> OnControlSample;

private:
    enum class StartSample { NotMet, Met, Signalled };

    StartSample m_startSample = StartSample::NotMet;
};
