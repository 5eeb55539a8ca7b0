/*
 * Turns a page kind into its frame, layout area, site setting and address, all from one table
 * indexed by the kind. Each lookup goes through RowOf, so an unknown kind gets a fallback instead
 * of reading past the table.
 */
#include "state/web/WebPages.h"

#include <array>

#include "base/Format.h"
#include "platform/PlatformIni.h"

namespace {

/// What follows the path.
enum class Tail { None, AreaId, Query };

// One page. Its position in kPages is its kind, so the rows must keep the order of the WebPage
// constants: row 4 is kRankings, row 10 kContestRanking.
struct PageRow {
    std::string_view site;  ///< A setting of platform.ini.
    std::string_view path;
    Tail tail;
    WebFrame frame;
};

// clang-format off
constexpr std::array<PageRow, WebPage::kLastKind + 1> kPages = {{
    {"web.registration_site", "/client/index.php?areaid=", Tail::AreaId, WebFrame::Normal},
    {"web.main_site", "/gameweb/star/", Tail::None, WebFrame::NormalNext},
    {"web.dance_mat_site", "/client/", Tail::None, WebFrame::Normal},
    {"web.dance_mat_site", "/client/index_active.html", Tail::None, WebFrame::Normal},
    {"web.forum_site", "/bbs/vyo.html", Tail::None, WebFrame::Rankings},
    {"web.main_site", "/guides/guide_3_1.html", Tail::None, WebFrame::Normal},
    {"web.sms_site", "/vyo/info.html?", Tail::Query, WebFrame::Normal},
    {"web.registration_site", "/client/mobile.html?", Tail::Query, WebFrame::Normal},
    {"web.mms_site", "/vyo/MMSSend.aspx?", Tail::Query, WebFrame::Normal},
    {"web.payment_site", "/vyo/", Tail::None, WebFrame::Normal},
    {"web.main_site", "/gameweb/client/paiming/index_1.html", Tail::None, WebFrame::Match},
    {"web.blog_site", "/blog.do?", Tail::Query, WebFrame::Rankings},
    {"web.merchandise_site", "/", Tail::None, WebFrame::Normal},
}};
// clang-format on

const PageRow* RowOf(uint8_t kind) {
    // The table has kLastKind + 1 = 13 rows, so kind 12 is the last with a row and 13 gives null.
    return kind < kPages.size() ? &kPages[kind] : nullptr;
}

}  // namespace

WebFrame FrameOf(uint8_t kind) {
    const PageRow* row = RowOf(kind);
    return row ? row->frame : WebFrame::Normal;
}

// Normal, NormalNext and unknown kinds share the default area.
std::string_view PageAreaOf(uint8_t kind) {
    switch (FrameOf(kind)) {
    case WebFrame::Rankings: return "RankWebPos";
    case WebFrame::Match: return "MatchWebPos";
    default: return "WebPos";
    }
}

std::string_view WebSiteSetting(uint8_t kind) {
    const PageRow* row = RowOf(kind);
    return row ? row->site : std::string_view{};
}

std::string WebPageAddress(uint8_t kind, uint8_t areaId, std::string_view query) {
    const PageRow* row = RowOf(kind);
    if (!row) return {};
    std::string site = PlatformIni::Text(row->site);
    // Stops before the path is added, so a missing site gives an empty address and not a bare
    // path.
    if (site.empty()) return {};
    // The paths begin with their own slash.
    while (!site.empty() && site.back() == '/') site.pop_back();
    std::string address = site.append(row->path);
    // The area is written as a decimal number: kind 0 with area 7 ends in "areaid=7". The query is
    // appended as it stands, so the caller must have encoded it.
    if (row->tail == Tail::AreaId) address += Format("%d", areaId);
    else if (row->tail == Tail::Query) address.append(query);
    return address;
}
