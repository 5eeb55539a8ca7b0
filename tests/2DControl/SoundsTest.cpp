/*
 * Checks which sound effect the UI plays when dialogs, message boxes and buttons are used. The
 * fixture writes a steady wave file of a different length for every effect, so the length of the
 * last one played is enough to identify it. Each test acts on the UI and then calls Heard(), which
 * turns that length back into an effect and resets it. Every action therefore needs its own
 * Heard() call before the next.
 */
#include "2DControl/controls/CtlButton.h"
#include "2DControl/dialog/DlgBase.h"
#include "sample/music/Synth.h"
#include "sound/EffectFiles.h"
#include "support/SoundFixture.h"
#include "support/UiFixture.h"

namespace {

constexpr int kSilence = -1;
constexpr int kClick = 0;
/// Each is a second longer than the one before, which tells them apart.
constexpr std::array kEffects{kClick,          Se::kButtonHover,  Se::kMenuHover,
                              Se::kFrameRound, Se::kFrameExtrude, Se::kWarning};

class UiSoundsTest : public CUiFixture {
protected:
    UiSoundsTest() {
        m_music.Initialize();
        m_sounds.emplace();
        // Running length in milliseconds, raised before each file is written: kClick gets 1000 and
        // Se::kWarning, sixth in the list, gets 6000.
        uint32_t ms = 0;
        for (const int effect : kEffects)
            WriteFile(Format("SE\\%s", kEffectFiles[effect]), ToWavFile(SteadyWave(0.1f, ms += 1000)));
        AddPictures({{"b.an", 60, 20}});
    }

    /// The last effect that has started since the call before.
    int Heard() {
        const uint32_t seconds = m_sounds->GetLastSELength();
        // Without this reset, a later action that plays nothing would report the earlier effect
        // again.
        m_sounds->PlaySE(kSilence);
        // A length of 3 gives index 2, Se::kMenuHover; at() throws on a length beyond the list.
        return seconds == 0 ? kSilence : kEffects.at(seconds - 1);
    }

    CSysMusic m_music;
    // Declared after m_music, so it is destroyed first.
    std::optional<CSoundEffectMgr> m_sounds;
};

TEST_F(UiSoundsTest, ADialogOpensAndClosesWithTheSameSound) {
    AddFile("Test\\Dlg.xml", R"(<Screen><WinMainEffect name="WinMainEffect" x="0" y="0" w="80" h="60"/></Screen>)");
    const struct {
        DlgEffect effects;
        DlgSound sound;
        int heard;
    } cases[] = {
        {DlgEffect::None, DlgSound::Normal, Se::kFrameExtrude},
        {DlgEffect::All, DlgSound::Normal, Se::kFrameRound},
        {DlgEffect::All, DlgSound::Warning, Se::kWarning},
        {DlgEffect::All, DlgSound::Silent, kSilence},
    };
    for (const auto& test : cases) {
        auto& dialog =
            m_dialogs.Open<CDlgBase>(DlgSetup{.layout = "Test\\Dlg.xml", .effects = test.effects, .sound = test.sound});
        Wait(300);
        EXPECT_EQ(Heard(), test.heard);
        dialog.Close();
        // The opening sound was already cleared, so a match here means that closing played it
        // anew.
        EXPECT_EQ(Heard(), test.heard);
    }
}

TEST_F(UiSoundsTest, TheMessageBoxWarnsExceptToWaitOrCongratulate) {
    const std::pair<MessageKind, int> cases[] = {
        {MessageKind::Close, Se::kWarning},
        {MessageKind::Wait, kSilence},
        {MessageKind::Degree, Se::kFrameExtrude},
        {static_cast<MessageKind>(21), Se::kWarning},
    };
    for (const auto& test : cases) {
        Ui().ShowMessageBox(test.first);
        EXPECT_EQ(Heard(), test.second) << static_cast<int>(test.first);
    }
}

TEST_F(UiSoundsTest, ButtonsClickAndOnlySomeSoundUnderThePointer) {
    LoadScreen(
        R"(<Button name="plain" x="0" y="100" bgnormal="b.an"/> <Button name="loud" x="0" y="200" bgnormal="b.an"/>
                  <ComboButton name="list" x="0" y="300" combonum="2" bgnormal="b.an"/>)");
    // "plain" keeps the default and must stay silent, while "list" is expected to sound without
    // this call.
    Control<Ctl2D::CCtlButton>("loud").EnableHoverSound(true);
    const std::pair<const char*, int> cases[] = {
        {"plain", kSilence}, {"loud", Se::kButtonHover}, {"list", Se::kMenuHover}};
    for (const auto& test : cases) {
        MoveTo(CentreOf(test.first));
        EXPECT_EQ(Heard(), test.second) << test.first;
        Click(test.first);
        EXPECT_EQ(Heard(), kClick) << test.first;
    }
}

}  // namespace
