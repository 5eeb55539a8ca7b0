/*
 * Turns a list of plain entries into an indexed chart, hands it to a new board and lets a test
 * play it frame by frame. Key presses go into the key mapper's event queue and are taken by the
 * next frame, and the grades come back through an event into m_grades. Room settings have to be in
 * place before Load or Begin, since Load reads the play mode while it builds the chart.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "note/NotesShow.h"
#include "note/chart/ChartLoader.h"
#include "note/script/JudgeScript.h"
#include "support/SoundFixture.h"
#include "system/config/ServerConfig.h"
#include "system/input/KeyMapper.h"
#include "system/input/Lanes.h"

struct ChartEntry {
    int position;
    int channel;
    NoteEvent event;
    int pad = 0;
    bool roll = false;
};

inline ChartEntry Tap(int position, int lane, NoteKind kind = NoteKind::Plain) {
    return {position, Channel::OfLane(lane), NoteEvent::Make(1, kind)};
}

/// A headless board with the sample's judge script. Charts start at 125 beats a minute, so a tick takes 10 ms.
class CEngineTest : public CSoundTest {
protected:
    CEngineTest() { m_server.SetJudgeScript(SampleJudgeScript()); }

    static std::string SampleJudgeScript() {
        std::stringstream script;
        script << std::ifstream(std::filesystem::path(SampleGameDir()) / "standin/judge.lua").rdbuf();
        return script.str();
    }

    /// Returns with the clock running, a measure before the chart.
    void Begin(const std::vector<ChartEntry>& entries, uint32_t measures = 8, float bpm = 125) {
        Load(entries, measures, bpm);
        Engine().Start();
        for (int introFrames = 0; introFrames < 3; ++introFrames) Frame(10);
    }
    /// The chart with its marks, not started.
    void Load(const std::vector<ChartEntry>& entries, uint32_t measures = 8, float bpm = 125) {
        ChartHeader header;
        header.bpm = bpm;
        header.measureCounts[0] = measures;
        header.noteCounts[0] = static_cast<uint32_t>(entries.size());
        CNoteChart chart(header, 0, HighestNoteChannel(m_room.m_playMode));
        for (const ChartEntry& entry : entries) {
            const int measure = entry.position / kTicksPerMeasure;
            if (!chart.GetPackage(measure, entry.channel))
                chart.Add({measure, entry.channel, std::vector<NoteSlot>(kTicksPerMeasure)});
            // Position 200 lands in measure 1, slot 8. A second entry at the same position and
            // channel overwrites the first.
            chart.GetPackage(measure, entry.channel)->slots[entry.position % kTicksPerMeasure] = {
                .event = entry.event, .pad = entry.pad, .roll = entry.roll};
        }
        // Indexing waits until every entry is in its slot, so the entries may come in any order.
        for (int slot = 0; slot < chart.GetSlotCount(); ++slot) {
            CNotePackage* package = chart.GetPackageAtSlot(slot);
            if (package && chart.IsNoteChannel(package->channel)) chart.IndexNotes(*package);
        }
        m_grades.clear();
        // Each chart gets a new engine, so a test adds its own handlers after this.
        m_show.emplace(nullptr);
        Engine().SetChart(std::move(chart));
        Engine().Events().OnJudgeResult.Add([this](int& grade) { m_grades.push_back(grade); });
    }

    void Frame(uint32_t ms) {
        Wait(ms);
        NormalTimer().Update();
        m_show->Update();
    }
    // A step of 5 ms is half a tick at 125 beats a minute. The state check lets INT_MAX play to
    // the chart's end.
    void RunTo(int tick) {
        while (Play().clock.GetTick() < tick && Play().state == NotePlayState::Playing) Frame(5);
    }
    // Frame(0) takes the event without moving the clock. If the tick has already passed, the key
    // counts at the current one.
    void Key(int tick, int lane, bool down) {
        RunTo(tick);
        m_keys.GetEvents().push_back(UIEvent::ForKey(down, kLaneCodes[lane]));
        Frame(0);
    }
    void Hit(int tick, int lane) {
        Key(tick, lane, true);
        Key(tick, lane, false);
    }
    CNewNote& Engine() { return m_show->Engine(); }
    const NotePlay& Play() { return Engine().Play(); }

    CPlayerInfoMgr m_players;
    CRoomData m_room;
    CClientConfig m_config;
    CServerConfig m_server;
    CKeyMapper m_keys;
    CJudgeScript m_scripts;
    std::optional<CNotesShow> m_show;
    std::vector<int> m_grades;
};
