/*
 * Lists the songs under five tabs and plays one at a time, looped, while the screen's own music is
 * paused. A tab click builds m_songs through SongsOf and hands its size to the pager, whose
 * callback FillRows draws the rows from the indexes that the pager gives. m_nPlaying is an index
 * into m_songs, so it loses its meaning whenever that list is replaced. m_bScreenMusicPaused
 * records that the screen's music is held, until a stop or the destructor lets it go on.
 */
#include "dialog/house/HousePlayerDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"
#include "system/config/ServerConfig.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

// A name's position is the tab number that OnTabClick receives and casts to Tab, so the order here
// must follow that enum.
constexpr const char* kTabNames[] = {"AllMusic", "RecentMusic", "HotMusic", "RecommendMusic", "FavoriteMusic"};
/// The marks that the new, hot and recommended tabs list, in the order of their markers.
constexpr SongFlag kTabFlags[] = {SongFlag::Easy, SongFlag::Normal, SongFlag::Hard};
constexpr const char* kMarkers[] = {"new%d", "hot%d", "recommend%d"};
/// Every text of a row, emptied when the rows are cleared.
constexpr const char* kRowTexts[] = {"musicname%d", "musiclevel%d", "artist%d", "maker%d", "notenum%d", "speed%d"};

/// "3/6/9"
template <class Values>
std::string Joined(const Values& values) {
    return Format("%d/%d/%d", values[0], values[1], values[2]);
}

/// The music that plays with a song: its chart's name with ".ogg" for the extension.
std::string MusicOf(const CSongInfo& song) {
    constexpr size_t kExtension = 4;
    const std::string& chart = song.fileName;
    // Cuts four characters, the dot included: "song.abc" becomes "music\song.ogg". Taking the
    // smaller of length and four keeps the unsigned subtraction from wrapping on a shorter name,
    // which is cut to nothing.
    return Format("music\\%s.ogg",
                  std::string_view(chart).substr(0, chart.size() - std::min(chart.size(), kExtension)));
}

}  // namespace

CHousePlayerDlg::CHousePlayerDlg()
    : CDlgBase({.layout = "MyHouseDlg\\HousePlayerDlg.xml", .closeButton = "Close", .closeOnEscape = true}) {}

CHousePlayerDlg::~CHousePlayerDlg() {
    // Closing during a song ends it before the screen's music resumes. The flag can also still be
    // set with no song playing, after a change of tab.
    m_player.Stop();
    if (m_bScreenMusicPaused) CSoundEffectMgr::Get().PauseBgm(false);
}

SongList CHousePlayerDlg::SongsOf(Tab tab, const std::vector<int32_t>& favourites) {
    SongList all;
    for (const CSongInfo* song : CServerConfig::Get().GetSongs(SongMode::Normal).open.all) {
        // A code can occur more than once in the open songs; the first song with it is kept, so no
        // song fills two rows.
        if (!FindSongByCode(song->GetCode(), all)) all.push_back(song);
    }
    if (tab == kAll) return all;
    SongList songs;
    if (tab == kFavourites) {
        // Goes through the favourites and not the songs, so the tab keeps the order of the
        // favourites. Codes without an open song are skipped.
        for (const int32_t code : favourites) {
            if (const CSongInfo* song = FindSongByCode(code, all)) songs.push_back(song);
        }
        return songs;
    }
    // The all and favourites tabs have returned by now, which leaves the three flag tabs, and
    // subtracting kNew turns their numbers into indexes 0 to 2 of kTabFlags.
    std::ranges::copy_if(all, std::back_inserter(songs),
                         [tab](const CSongInfo* song) { return song->Has(kTabFlags[tab - kNew]); });
    return songs;
}

std::string CHousePlayerDlg::LengthText(int seconds) {
    // 125 seconds give 2 minutes and 5 seconds; the seconds are not padded to two digits.
    return Format("%d分%d秒", seconds / 60, seconds % 60);
}

void CHousePlayerDlg::Load() {
    // Control names count rows from 1, while the handlers and the pager count from 0, hence the
    // subtraction.
    OnClickEach(
        "playmusic%d", kRows, [this](int row) { OnPlayClick(row - 1); }, 1);
    OnClickEach(
        "stopmusic%d", kRows, [this](int row) { OnStopClick(row - 1); }, 1);
    OnMessage(this, &CHousePlayerDlg::OnFavourites);
    for (int n = 1; n <= kRows; ++n) Find(Format("musicpic%d", n)).With([](CCtlBase& icon) { icon.SetStretch(true); });
    HideCtrl("CurrentPage");
    HideCtrl("TotalPage");
    m_pager.Bind({.previous = "PageUp", .next = "PageDown", .label = "lblPage", .labelFormat = "%d / %d"},
                 [this] { FillRows(); });
    m_tabs.Bind(std::vector<std::string>(std::begin(kTabNames), std::end(kTabNames)),
                [this](int tab) { OnTabClick(tab); });
    // Has to follow both binds, because it selects a tab and sets the pager, whose callback draws
    // the first rows.
    OnTabClick(kAll);
    Send(FavouriteSongsReq{});
    // A fade to black that is on turns back.
    CQelUIMgr::Get().FadeBack();
}

void CHousePlayerDlg::OnTabClick(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    // A song started from another list stops, and the screen's music waits for a stop or the close.
    m_player.Stop();
    // The index belonged to the old list; kept, it would mark an unrelated song in the new one as
    // playing.
    m_nPlaying = -1;
    m_nTab = tab;
    m_tabs.Select(tab);
    // The list is replaced before the pager hears of its size, since FillRows looks up m_songs by
    // the pager's indexes.
    m_songs = SongsOf(static_cast<Tab>(tab), m_favourites);
    m_pager.SetItemCount(m_songs.size());
    m_pager.SetPage(0);
}

void CHousePlayerDlg::OnFavourites(const FavouriteSongsAck& ack) {
    // Kept for the favourites tab's next click; the rows shown stay as they are.
    const SongList all = SongsOf(kAll, {});
    m_favourites.clear();
    for (const int32_t wire : ack.songs) {
        // Codes arrive in their wire form and must be converted before they can be compared with
        // song codes. Those that match no open song are not kept.
        const int32_t code = SongIdFromWire(wire);
        if (FindSongByCode(code, all)) m_favourites.push_back(code);
    }
}

void CHousePlayerDlg::FillRows() {
    Find<CCtlNumLabel>("CurrentPage").SetNumber(m_pager.GetPage() + 1);
    Find<CCtlNumLabel>("TotalPage").SetNumber(m_pager.GetPageCount());
    // Every row is emptied first, because the filling loop below stops at the first row without a
    // song and would leave the previous page's texts and buttons under a short last page.
    for (int n = 1; n <= kRows; ++n) {
        for (const char* text : kRowTexts) Find<CCtlLabel>(Format(text, n)).SetText("");
        for (const char* marker : kMarkers) HideCtrl(Format(marker, n));
        HideCtrl(Format("musicpic%d", n));
        Find(Format("playmusic%d", n)).SetActive(false);
        Find(Format("stopmusic%d", n)).SetActive(false);
        HideCtrl(Format("maker%d", n));
    }
    m_icons = {};
    for (int row = 0; row < kRows; ++row) {
        const std::optional<size_t> item = m_pager.ItemAt(row);
        if (!item) break;
        const CSongInfo& song = *m_songs[*item];
        const ChartHeader& header = song.header;
        const int n = row + 1;
        Find<CCtlLabel>(Format("musicname%d", n)).SetText(header.title);
        Find<CCtlLabel>(Format("musiclevel%d", n)).SetText(Joined(header.levels));
        Find<CCtlLabel>(Format("artist%d", n)).SetText(header.artist);
        Find<CCtlLabel>(Format("maker%d", n)).SetText(header.chartMaker);
        Find<CCtlLabel>(Format("notenum%d", n)).SetText(Joined(header.noteCounts));
        Find<CCtlLabel>(Format("speed%d", n)).SetText(LengthText(header.durations[0]));
        auto& icon = m_icons[static_cast<size_t>(row)];
        {
            // The song pictures are loose files of the installation folder.
            const CPackScope pack;
            icon = CTextureRef(CTextureMgr::Get().LoadTexture("Music\\IconsS\\" + song.icon));
        }
        // Without a loaded texture the picture simply stays hidden, as the clearing loop left it.
        if (icon.Get())
            Find(Format("musicpic%d", n)).SetBackgroundFrames({CTextureMgr::Get().FillPictureRect(icon)}).Show();
        // A row shows one marker at most, the first that fits: a song with the first and third
        // flags gets only the "new" marker.
        for (size_t mark = 0; mark < std::size(kTabFlags); ++mark) {
            if (!song.Has(kTabFlags[mark])) continue;
            ShowCtrl(Format(kMarkers[mark], n));
            break;
        }
        // Compares list indexes and not rows, so the stop button stays with its song when pages
        // are turned.
        const bool playing = m_nPlaying == static_cast<int>(*item);
        Find(Format(playing ? "stopmusic%d" : "playmusic%d", n)).SetActive(true);
    }
}

void CHousePlayerDlg::OnPlayClick(int row) {
    const std::optional<size_t> item = m_pager.ItemAt(row);
    if (!item) return;
    // Set before the rows are drawn, so that this row gets the stop button and the row of the song
    // played before gets its play button back.
    m_nPlaying = static_cast<int>(*item);
    FillRows();
    // Going from one song straight to another does not pause the screen's music again, so a single
    // resume is enough later.
    if (!m_bScreenMusicPaused) CSoundEffectMgr::Get().PauseBgm(true);
    m_bScreenMusicPaused = true;
    m_player.Stop();
    m_player.Play(MusicOf(*m_songs[*item]), {.loop = true});
}

void CHousePlayerDlg::OnStopClick(int row) {
    if (!m_pager.ItemAt(row)) return;
    m_nPlaying = -1;
    FillRows();
    StopSong();
}

void CHousePlayerDlg::StopSong() {
    m_player.Stop();
    if (m_bScreenMusicPaused) CSoundEffectMgr::Get().PauseBgm(false);
    // Cleared so that the destructor does not resume the music a second time, and so that the next
    // song pauses it again.
    m_bScreenMusicPaused = false;
}
