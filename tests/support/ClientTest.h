#pragma once

#include <gtest/gtest.h>

#include "drive/Script.h"

class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
}  // namespace Ctl2D

/// A test of the whole client (see CHarness). It fails, as a scenario does, on an unmet expectation, an Error event or
/// missing content.
///
///     TEST_F(CClientTest, AFullRoomIsRefused) {
///         Play("include to-hall.txt");
///         Client().Push(RoomEnterAck{.result = 3});
///         Client().ExpectBox("...");
///     }
class CClientTest : public testing::Test {
protected:
    CClientTest();
    void TearDown() override;

    /// To be changed before the first Client or Play, which starts the client.
    HarnessSetup& Options() { return m_script.Setup(); }
    CHarness& Client() { return m_script.Client(); }
    /// Runs lines of a scenario; includes are relative to tests/scenarios/.
    void Play(std::string_view lines);
    /// Saves the next frame as `name`.png in ShotDir().
    void Shot(std::string_view name);

    /// Starts the client, logged in, on a screen that has no layout and stands for `id`: a host for dialogs and
    /// components, and a way to run data managers under that id.
    IState& StartOnBlankScreen(StateId id = StateId::CommunityHall, std::string_view account = "tester");
    /// Asks the server for the own player's record, as the hall does, and waits until the player cache has it.
    CPlayerInfo& FetchOwnRecord();

    /// The pictures that stand for expressions on the newest row of the text list `list` that contains `text` (GBK),
    /// in order; nothing if no row does.
    static std::optional<std::vector<std::string>> ExpressionsOnRow(std::string_view list, std::string_view text);
    /// Whether the control's background starts with the picture `path` of the UI pack ("Room\\empty.an").
    static bool ShowsPicture(const Ctl2D::CCtlBase* control, std::string_view path);

private:
    CScript m_script;
};
