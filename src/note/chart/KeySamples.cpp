/*
 * Fills the sound manager from a music bank and later plays those samples by event. Both halves
 * share one numbering: events count samples from 1, the sound manager from 0, and the second
 * family is shifted by kSecondFamilyBase.
 */
#include "note/chart/KeySamples.h"

#include <algorithm>

#include "sound/SoundEffectMgr.h"
#include "sound/bank/KpmBank.h"

bool LoadMusicBank(std::string_view chartPath, KeyBlockBytes& key, float chartVersion, const UsedSamples& usedSamples) {
    // Cuts the dot and the two-letter ending, so "song.gn" leads to "song.gm". The minimum keeps a
    // shorter path from wrapping the subtraction.
    const std::string stem(chartPath.substr(0, chartPath.size() - std::min<size_t>(chartPath.size(), 3)));
    const auto payload = DecodeKPM(stem + ".gm", key);
    auto bank = payload ? CKpmBank::Open(*payload, chartVersion) : std::nullopt;
    if (!bank) {
        LogWarning("CNewNote::LoadMusicBank", "%s.gm is missing or cannot be read as a music bank", stem);
        return false;
    }

    CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
    // Released only after the bank has opened, so a missing bank leaves the earlier sounds in
    // place.
    sounds.ReleaseKeySounds();
    for (const KpmSampleHead* head = bank->FirstSample(); head; head = bank->NextSample()) {
        uint32_t id = head->GetId();
        if (head->IsSecondFamily()) {
            // The size test must come first, since the bitset's operator[] does no range check.
            if (id >= usedSamples.size() || !usedSamples[id]) continue;
            id += CSoundEffectMgr::kSecondFamilyBase;
        }
        auto sample = bank->ReadSample();
        // Unreadable or empty samples are passed over; only one that the sound manager refuses
        // fails the load, and then no half-loaded bank stays behind.
        if (!sample || sample->data.empty() || sounds.LoadKeySound(id, std::move(*sample))) continue;
        LogWarning("CNewNote::LoadMusicBank", "%s.gm: sample %d cannot be played", stem, id);
        sounds.ReleaseKeySounds();
        return false;
    }
    return true;
}

bool CKeySamplePlayer::PlayNoteSample(NoteEvent event) {
    const uint32_t sample = event.Sample();
    const bool second = event.IsSecondFamily();
    // Returning here also keeps sample - 1 below from wrapping.
    if (sample == 0) return second;
    if (!second) {
        if (sample == NoteEvent::kStartSample && m_startSample == StartSample::NotMet) m_startSample = StartSample::Met;
        if (sample == NoteEvent::kControlSample) OnControlSample.Invoke();
    }

    CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
    const uint32_t id = sample - 1 + (second ? CSoundEffectMgr::kSecondFamilyBase : 0);
    // Returns before OnKeySound, so listeners hear of starts and not of stops.
    if (event.Kind() == NoteKind::LongEnd) {
        sounds.StopKeySound(id);
        return true;
    }
    OnKeySound.Invoke();
    if (second) sounds.PlayKeySound(id, NoteEvent::kFullVolume, NoteEvent::kCentrePan);
    else sounds.PlayKeySound(id, event.Volume(), event.Pan());
    return true;
}

bool CKeySamplePlayer::TakeStartSignal() {
    if (m_startSample != StartSample::Met) return false;
    // Nothing sets the state back to NotMet, so a later start sample gives no second signal and
    // each song needs a new player.
    m_startSample = StartSample::Signalled;
    return true;
}
