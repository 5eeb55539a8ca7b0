#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The pages that the web-page screen shows, by the kind that the screens opening it write into the settings.
namespace WebPage {
constexpr uint8_t kRegistration = 0, kStar = 1, kDanceMat = 2, kDanceMatActivity = 3, kRankings = 4, kGuide = 5,
                  kSmsInfo = 6, kMobile = 7, kMmsSend = 8, kPayment = 9, kContestRanking = 10, kBlog = 11,
                  kMerchandise = 12;
constexpr uint8_t kLastKind = kMerchandise;
}  // namespace WebPage

/// Which frame of the screen a kind shows.
enum class WebFrame {
    Normal,      ///< The page with a close button.
    NormalNext,  ///< The page with a button on to the server selection in place of close.
    Match,       ///< The contest's page, with neither.
    Rankings,    ///< The in-game rankings and the bar of the hall's places.
};

WebFrame FrameOf(uint8_t kind);
/// The rankings, and the blog inside their frame.
inline bool IsRankingKind(uint8_t kind) {
    return FrameOf(kind) == WebFrame::Rankings;
}
/// The name of the area in the layout that holds the page.
std::string_view PageAreaOf(uint8_t kind);

/// The page's address: the setting that names its site, the path and what follows it. Empty when platform.ini names
/// no site for it, or the kind is unknown.
std::string WebPageAddress(uint8_t kind, uint8_t areaId, std::string_view query);
/// The setting of platform.ini that holds the kind's site.
std::string_view WebSiteSetting(uint8_t kind);
