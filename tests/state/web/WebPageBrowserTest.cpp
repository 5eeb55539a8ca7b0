#include <chrono>

#include "platform/Desktop.h"
#include "support/ClientTest.h"

namespace {

class WebPageBrowserTest : public CClientTest {
protected:
    void TearDown() override {
        SetLinkLauncher({});
        CClientTest::TearDown();
    }

    /// The page's note once the browser's launcher has ended, which takes it a moment.
    std::string SettledNote() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string note;
        while (((note = Client().TextOf("WebPosNote")).empty() || note == kOpening) &&
               std::chrono::steady_clock::now() < giveUp)
            Play("wait 10");
        return note;
    }

    static constexpr std::string_view kOpening = "正在打开浏览器……";
    static constexpr std::string_view kNoBrowser = "无法打开浏览器，请把网页地址复制到浏览器中打开";
};

TEST_F(WebPageBrowserTest, APageSaysItOpenedOnlyIfTheBrowserTookIt) {
    Options().prepare = [] { SetLinkLauncher({"false"}); };
    Play("wait-state 1\nclick register\nwait-state 17");
    EXPECT_EQ(SettledNote(), kNoBrowser);
    // The address stays there to be copied.
    Client().ExpectText("WebPosAddress", "https://register.tarvio.example/client/index.php?areaid=0");

    SetLinkLauncher({"/nonexistent/tarvio-launcher"});
    Play("click WebPosOpen\nexpect-error \"Cannot start the browser's launcher\"");
    EXPECT_EQ(Client().TextOf("WebPosNote"), kNoBrowser);

    // With a launcher that does its work, the button opens it after all.
    SetLinkLauncher({"true"});
    Play("click WebPosOpen");
    EXPECT_EQ(SettledNote(), "网页已在浏览器中打开");
}

}  // namespace
