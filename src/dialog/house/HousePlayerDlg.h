#pragma once

#include <array>
#include <vector>

#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/Pager.h"
#include "2DControl/dialog/RadioGroup.h"
#include "net/msg/RoomGame.h"
#include "sound/SoundPlayer.h"
#include "system/config/SongInfo.h"
#include "system/render/TextureMgr.h"

/// The house's music player: the songs by list, four to a page, one of them playing in place of the screen's music.
/// The screen's music stays paused from the first song played until a stop or the dialog's end.
class CHousePlayerDlg final : public CDlgBase {
public:
    /// In the order of the tabs.
    enum Tab { kAll, kNew, kHot, kRecommended, kFavourites, kTabCount };
    static constexpr int kRows = 4;

    CHousePlayerDlg();
    ~CHousePlayerDlg() override;

    /// The songs that a tab lists, one record for each song however many charts it has.
    static SongList SongsOf(Tab tab, const std::vector<int32_t>& favourites);
    /// "2分5秒"
    static std::string LengthText(int seconds);

private:
    void Load() override;
    void OnTabClick(int tab);
    void OnFavourites(const FavouriteSongsAck& ack);
    void FillRows();
    void OnPlayClick(int row);
    void OnStopClick(int row);
    void StopSong();

    SongList m_songs;                   ///< Of the shown tab.
    std::vector<int32_t> m_favourites;  ///< Song codes, in the server's order.
    int m_nTab = kAll;
    int m_nPlaying = -1;  ///< In m_songs.
    CSoundPlayer m_player;
    bool m_bScreenMusicPaused = false;
    std::array<CTextureRef, kRows> m_icons;
    CRadioGroup m_tabs{*this};
    CPager m_pager{*this, kRows};
};
