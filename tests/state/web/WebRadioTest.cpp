#include "platform/PlatformIni.h"
#include "support/ClientTest.h"
#include "system/WebRadio.h"
#include "system/config/ClientConfig.h"

namespace {

class WebRadioTest : public CClientTest {};

TEST_F(WebRadioTest, TheMusicDipsWhileTheRadioPlaysAndComesBackWhenItCloses) {
    Play("include to-lobby.txt");
    CClientConfig& config = CClientConfig::Get();
    config.SetBGVolume(90);
    Play("click BroadStation\nexpect-shown BroadStationClose\nexpect-hidden BroadStation");
    EXPECT_EQ(config.GetBGVolume(), CWebRadio::kRadioVolume);
    EXPECT_FALSE(CWebRadio::Get().IsIdle());
    Shot("lobby-radio-on");

    Play(
        "click BroadStationClose\nexpect-box \"电台在浏览器中继续播放\"\nclick Dialog-Close\nexpect-shown "
        "BroadStation");
    EXPECT_EQ(config.GetBGVolume(), 90);
    // A second close, as the shutdown's after it, gives back the same saved volume.
    config.SetBGVolume(70);
    CWebRadio::Get().Close();
    EXPECT_EQ(config.GetBGVolume(), 90);
    // Start, close, start again: the second start saves the volume that the first close restored.
    Play("click BroadStation\nexpect-shown BroadStationClose");
    EXPECT_EQ(config.GetBGVolume(), CWebRadio::kRadioVolume);
    CWebRadio::Get().Close();
    EXPECT_EQ(config.GetBGVolume(), 90);
}

TEST_F(WebRadioTest, ARadioThatDoesNotOpenStaysOffAndTheMusicKeepsItsVolume) {
    Options().prepare = [] { PlatformIni::Set("web.radio_page", "file:///etc/passwd"); };
    Play("include to-lobby.txt");
    const uint8_t volume = CClientConfig::Get().GetBGVolume();
    Play("click BroadStation\nexpect-error \"not http or https\"\nexpect-box \"无法打开电台的网页\"");
    Play("click Dialog-Close\nexpect-shown BroadStation");
    EXPECT_TRUE(CWebRadio::Get().IsIdle());
    EXPECT_EQ(CClientConfig::Get().GetBGVolume(), volume);
    // The shutdown closes a radio that never played: the saved volume is still the first, 0.
    CWebRadio::Get().Close();
    EXPECT_TRUE(CWebRadio::Get().IsIdle());
    EXPECT_EQ(CClientConfig::Get().GetBGVolume(), 0);
}

}  // namespace
