#pragma once

#include <algorithm>
#include <string_view>

#include "platform/FileSystem.h"
#include "sample/figures/Wardrobe.h"
#include "state/StateMgr.h"
#include "state/play/StateReplay.h"
#include "support/ClientTest.h"
#include "system/config/ClientConfig.h"

// What the tests of the replay screen share: players to record, and a recording saved and opened as a player would.

/// A player of seat `slot`: boys in the even seats, girls in the odd ones, each in a sample outfit.
inline CPlayerInfo ReplayTestPlayer(size_t slot) {
    constexpr const char* kNames[] = {"Ann", "Ben", "Cleo", "Dev", "Eli", "Fay"};
    CPlayerInfo player(kNames[slot % std::size(kNames)]);
    const bool male = slot % 2 == 0;
    player.m_bySex = male ? kMale : kFemale;
    player.m_byBodySize = 2;
    const auto& outfits = male ? kSampleMaleOutfits : kSampleFemaleOutfits;
    const size_t look = 1 + slot % 6 / 2;
    std::ranges::copy(outfits[look], player.m_anEquip.begin());
    return player;
}

/// Writes the recording as `name` in the record folder.
inline void SaveReplayFile(const CPlayRecorder& recorder, std::string_view name) {
    ASSERT_TRUE(FileSystem::IsFolder(CPlayRecorder::kFolder) || FileSystem::CreateFolder(CPlayRecorder::kFolder));
    ASSERT_TRUE(FileSystem::Save(Format("%s\\%s", CPlayRecorder::kFolder, name), recorder.Serialize(nullptr, nullptr)));
}

/// Chooses the file, as the house's television does, and opens the replay screen on it.
inline CStateReplay& WatchReplayFile(CHarness& client, std::string_view name) {
    CClientConfig::Get().Session().replayFile = std::string(name);
    client.RequestState(StateId::Replay);
    client.WaitState(StateId::Replay);
    auto* replay = dynamic_cast<CStateReplay*>(CStateMgr::Get().GetCurrentState());
    EXPECT_NE(replay, nullptr);
    return *replay;
}
