/*
 * Pins what a page's kind decides: WebPageAddress joins a site from PlatformIni, a path and a
 * query, while FrameOf, PageAreaOf and IsRankingKind place the page on the screen.
 */
#include <gtest/gtest.h>

#include "platform/PlatformIni.h"
#include "state/web/WebPages.h"

namespace {

TEST(WebPages, AnAddressIsTheSiteThePathAndWhatTheKindAppends) {
    // This site ends in a slash and the next two do not, yet each expected address has a single
    // slash at the join.
    PlatformIni::Set("web.registration_site", "https://reg.example/");
    PlatformIni::Set("web.main_site", "https://www.example");
    PlatformIni::Set("web.blog_site", "https://blog.example");
    PlatformIni::Set("web.sms_site", "");
    struct Case {
        uint8_t kind;
        std::string address;
    };
    const Case cases[] = {
        {WebPage::kRegistration, "https://reg.example/client/index.php?areaid=7"},
        {WebPage::kMobile, "https://reg.example/client/mobile.html?id=a%26b"},
        {WebPage::kStar, "https://www.example/gameweb/star/"},
        {WebPage::kContestRanking, "https://www.example/gameweb/client/paiming/index_1.html"},
        {WebPage::kBlog, "https://blog.example/blog.do?id=a%26b"},
        // No site, or no such kind: no address, which the screen says.
        {WebPage::kSmsInfo, ""},
        {13, ""},
    };
    // The query is already escaped and must pass unchanged: a%26b may not become a%2526b. The cast
    // prints the kind as a number, since a stream writes a uint8_t as a character.
    for (const Case& c : cases) EXPECT_EQ(WebPageAddress(c.kind, 7, "id=a%26b"), c.address) << int{c.kind};
}

TEST(WebPages, EachKindHasItsFrameAndPlace) {
    EXPECT_EQ(FrameOf(WebPage::kStar), WebFrame::NormalNext);
    EXPECT_EQ(FrameOf(WebPage::kContestRanking), WebFrame::Match);
    EXPECT_TRUE(IsRankingKind(WebPage::kRankings) && IsRankingKind(WebPage::kBlog));
    EXPECT_FALSE(IsRankingKind(WebPage::kGuide));
    EXPECT_EQ(PageAreaOf(WebPage::kBlog), "RankWebPos");
    EXPECT_EQ(PageAreaOf(WebPage::kContestRanking), "MatchWebPos");
    EXPECT_EQ(PageAreaOf(WebPage::kMerchandise), "WebPos");
}

}  // namespace
