/*
 * Drives the options dialog and the security password gate through a running client. The options
 * tests change settings by clicks and keys, then compare CClientConfig with what saving (2039),
 * closing or a new login should leave there. The password tests hand a guarded message to
 * CSecurityPassword, which holds it until the password dialog is answered. Both objects are
 * singletons, so the tests set their starting state themselves where it matters.
 */
#include "dialog/options/OptionDlg.h"

#include "data/security/SecurityPassword.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/config/ClientConfig.h"

namespace {

using OptionDlgTest = CClientTest;

// k42-4 is the eighth binding. Enter is not taken as a key, P (25) lands there, and the next key,
// U (22), goes round to the fifth, the start of the same row. Z (44) becomes the second drum key.
TEST_F(OptionDlgTest, BindsKeysRoundEachRowAndTheServerKeepsThem) {
    IState& screen = StartOnBlankScreen();
    CClientConfig::Get().ResetDefaults();
    screen.Open<COptionDlg>();
    Play(R"(
        click OptionKeyCheck
        click k42-4
        key Enter
        key P
        key U
        shot options-keys.png
        click DrumCheck
        click Drumk-2
        key Z
        click OptionGameCheck
        click notespadpos_left
        shot options-game.png
        click save
        expect-sent 2039
        click defaultoption
        click close
    )");
    // The defaults were clicked after saving, so the saved values are gone from the client by now.
    // The reference follows the singleton, so the checks after state 2 see what the server gave
    // back.
    const CClientConfig& config = CClientConfig::Get();
    EXPECT_FALSE(config.GetNotesPadLeft());

    Play("request-state 2\nexpect-text server0 \"\"\nwait 100");
    EXPECT_EQ(config.GetFourKeyBinding(), (FourKeys{30, 31, 17, 32, 22, 208, 200, 25}));
    EXPECT_EQ(config.GetDrumKeys(), (DrumKeys{203, 44, 42, 54}));
    EXPECT_TRUE(config.GetNotesPadLeft());
}

TEST_F(OptionDlgTest, ClosingUndoesTheVolumesButNotTheEffectSwitches) {
    StartOnBlankScreen().Open<COptionDlg>();
    Play("expect-shown BGVolume\nclick-at 570 251\nwait 50");
    // Shows that the slider acts while the dialog is open; without this, the 127 below could mean
    // that the click had missed.
    EXPECT_GT(CClientConfig::Get().GetBGVolume(), 200);
    Play("click OptionGameCheck\nclick effect_player\nkey Escape\nexpect-hidden save\nexpect-not-sent 2039");
    EXPECT_EQ(CClientConfig::Get().GetBGVolume(), 127);
    EXPECT_FALSE(CClientConfig::Get().GetPlayerEffect());
}

TEST_F(OptionDlgTest, TheBindingsComeBackFromTheServerAtTheNextLogin) {
    Play(R"(include to-lobby.txt
            click options
            click OptionKeyCheck
            click k4-1
            key Q
            click save
            expect-sent 2039
            click close
            drop-link
            expect-box "与服务器连接中断!"
            click Dialog-Close
            wait-state 1)");
    // Only the server's copy can bring the key back now.
    CClientConfig::Get().ResetDefaults();
    // If the default were already 16, the last check would pass without the server's copy.
    ASSERT_NE(CClientConfig::Get().GetFourKeyBinding()[0], 16);
    Play("click login\nwait-state 2\nexpect-text server0 \"新手一线\"\nwait 100");
    EXPECT_EQ(CClientConfig::Get().GetFourKeyBinding()[0], 16);
}

class SecurityPasswordTest : public CClientTest {
protected:
    static constexpr MsgId kGuardedId = 2100;

    void SetUp() override {
        m_pScreen = &StartOnBlankScreen();
        Gate().OnLoggedIn(true);
        Gate().SwitchOn();
    }
    static CSecurityPassword& Gate() { return CSecurityPassword::Get(); }

    IState* m_pScreen = nullptr;
};

// The second request replaces the first while the dialog waits, so 2100 goes out with 2, not 1.
TEST_F(SecurityPasswordTest, SendsTheNewestHeldRequestOnceAfterTheRightPassword) {
    Gate().Send(CMsg(kGuardedId, {1}));
    Client().Wait(50);
    Gate().Send(CMsg(kGuardedId, {2}));
    Play(R"(
        wait 50
        click OK
        expect-box "密码错误"
        expect-not-sent 2100
        click Dialog-Close
        expect-shown SecPassword
        wait 300
        type "abc"
        shot security-password.png
        key Enter
    )");
    // Takes the request made by the first click on OK, so that the next call reads the one for
    // "abc".
    Client().ExpectSent<SecurityPasswordReq>();
    EXPECT_EQ(Client().ExpectSent<SecurityPasswordReq>().digest, "9098b617171e5464c43a69093fed6963");
    Play("expect-sent 2100 u8:2\npush 2156 u8:0\nexpect-not-sent 2100");
}

// The approval pushed after the cancel finds no held request to send.
TEST_F(SecurityPasswordTest, CancellingDropsTheRequest) {
    Gate().Send(CMsg(kGuardedId));
    Play("click Cancel\nexpect-hidden SecPassword\npush 2156 u8:0\nexpect-not-sent 2100");
}

TEST_F(SecurityPasswordTest, TheOptionsSwitchItOffOnlyWithThePassword) {
    m_pScreen->Open<COptionDlg>();
    Play(R"(
        click OptionSPSwitch
        click SPoff
        expect-shown SecPassword
        type "abc"
        click OK
        expect-box "安全密码已关闭"
        expect-sent 2157 u8:0
    )");
    // With the gate off, the same message goes out without a password dialog.
    Gate().Send(CMsg(kGuardedId));
    Play("expect-sent 2100");
}

}  // namespace
