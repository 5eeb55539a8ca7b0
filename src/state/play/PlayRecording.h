#pragma once

#include <cstdint>
#include <optional>

#include "base/Math.h"
#include "net/msg/Play.h"
#include "state/common/PlayRecorder.h"

class CPlayCast;

/// The replay of a note-chart game as its play screen records it: the game and its players when play is set up, the
/// dance steps as the server scores them, and the events by the time since play started. Main thread.
class CPlayRecording {
public:
    /// Seats the cast's players in the recording and starts it; `musicId` is the first song's. A game of several songs
    /// gives none, and tells of each song as its music starts.
    void Begin(const GameDescription& description, CPlayCast& cast, std::optional<int32_t> musicId);

    /// The server's go: play time counts from now, and the stage's cameras start.
    void OnPlayStart();
    /// The first dance step has come due: events before it happened before the replay's first step.
    void OnFirstStep();
    /// A player's step as the server scored it; `firstLength` is the length of the group that the first step dances.
    void OnProgress(const StepProgressNotice& progress, size_t groupCount, float firstLength);
    void OnPlayerLeft(uint8_t slot);
    /// The music of a game's song `section` (0 to 4) starts; the steps that follow belong to it.
    void OnSongStart(int32_t section, int32_t musicId);
    /// The music of a song of a game of several ends.
    void OnSongEnd();
    /// A step that the client itself gives a seat's dancer: the group and its length.
    void OnOwnStep(uint8_t slot, int32_t step, float length, int32_t life);
    /// A dancer strikes a pose of a motion list.
    void OnPose(uint8_t slot, uint8_t motionList);
    /// A dancer who is out is sent aside.
    void OnFall(uint8_t slot, const Vec3& place);
    /// Another player's combo has shown its burst of `level`.
    void OnCombo(uint8_t slot, uint16_t level);
    /// A player's ShowTime dance of `level` begins, for `ms`; and ends.
    void OnShowTimeStart(uint8_t slot, uint8_t level, int32_t ms);
    void OnShowTimeEnd(uint8_t slot);
    /// A dancer is sent to a new place on the stage.
    void OnMove(uint8_t slot, const Vec3& target);
    /// The results have come: nothing more is recorded.
    void OnEnd();
    /// Writes the replay file; false when nothing was recorded or it cannot be written.
    bool Save();

    const CPlayRecorder& Recorder() const { return m_recorder; }
    CPlayRecorder& Recorder() { return m_recorder; }
    bool HasBegun() const { return m_bBegun; }

private:
    int32_t PlayTime() const;

    CPlayRecorder m_recorder;
    uint32_t m_nPlayStart = 0;
    int32_t m_nSection = 0;
    bool m_bBegun = false;
};
