#pragma once

#include <cstdint>

class CDlgBase;

enum class StateId : int32_t {
    None = 0,
    Login = 1,
    LobbySel = 2,
    Lobby = 3,
    MatchLobby = 4,
    Room = 6,
    MatchRoom = 7,
    MatchRoomStage = 8,
    Teaching = 9,
    Gameplay = 10,
    GameplayMatch = 11,
    GameplayMatchStage = 12,
    GamePlayVQ = 13,
    Shop = 14,
    MyHouse = 15,
    CommunityHall = 16,
    Web = 17,
    Replay = 18,
    ReplayVQ = 19,
    ShopSecondEntry = 20,
    FamilyCenter = 23,
    FamilyRoom = 24,
    FamilyShop = 25,
    CohabitHouse = 26,
    SuperStar = 27,
    DbgMenu = 29,
    AvatarView = 30,
    Note = 31,
    SceneTest = 32,
};

/// The screens that follow a login.
constexpr bool IsOnlineState(StateId id) {
    return id > StateId::Login && id <= StateId::SuperStar;
}
/// The game room and the two match rooms.
constexpr bool IsRoomState(StateId id) {
    return id >= StateId::Room && id <= StateId::MatchRoomStage;
}

/// The item mall, which two ids build alike: whatever holds for the one holds for the other.
constexpr bool IsItemMall(StateId id) {
    return id == StateId::Shop || id == StateId::ShopSecondEntry;
}

/// The debug menu and the test screens behind it.
constexpr bool IsDebugState(StateId id) {
    return id >= StateId::DbgMenu && id <= StateId::SceneTest;
}

/// Which dialog a screen opens after one of the angel module's, the bag or the player card has closed. It lives for the
/// whole run, so the gift showcase opens on the first entry to the wish pool only.
struct CAngelDlgMgr {
    bool m_bGiftFirst = true;  ///< The next entry to the wish pool shows the gift showcase first.
    int32_t m_nNextDlg = 0;    ///< A `NextDialog` value; 0 is none.
    uint8_t m_byPool = 2;      ///< Pool picked on the wish pool's figures: 0 light, 1 dark, 2 none.
    uint8_t m_byAngel = 2;     ///< Angel picked for wishing: 0 light, 1 dark, 2 none.
};

/// Values of `CAngelDlgMgr::m_nNextDlg`.
namespace NextDialog {
constexpr int32_t kNone = 0;
constexpr int32_t kWishPoolEntry = 1;  ///< The gift showcase while `m_bGiftFirst` is set, else the wish pool.
constexpr int32_t kAngel = 2;
constexpr int32_t kGiftShowcase = 3;
constexpr int32_t kWishList = 4;
constexpr int32_t kWishGiftList = 5;
constexpr int32_t kRefine = 6;
constexpr int32_t kPuzzlePieces = 7;
constexpr int32_t kTreasureHouse = 8;
constexpr int32_t kRightsGame = 9;
constexpr int32_t kRainbowTasks = 10;
constexpr int32_t kCoupleCertificate = 11;
}  // namespace NextDialog

/// What screens and dialogs leave for each other across a switch.
struct CHandOverState {
    /// While set, every request leads to the community hall, which passes the player on to `redirectedTarget`.
    bool hallRedirect = false;
    StateId redirectedTarget = StateId::None;
    int32_t hallDestination = 0;    ///< Where the player and the camera go in the hall; 0 is nowhere.
    bool partnerChallenge = false;  ///< The selection screen is to go straight on to the saved match lobby.
    bool miniGame = false;          ///< The plant or worm game is open: no notices or invitations.
    CAngelDlgMgr angelDlgs;
};

/// What the folders below state/ may ask of the state manager. Main thread; a screen's loader may read the ids.
class IScreens {
public:
    /// The state manager or, while there is none, a stand-by that has no screen and ignores requests.
    static IScreens& Get();

    IScreens(const IScreens&) = delete;
    IScreens& operator=(const IScreens&) = delete;

    /// Already the new id while the new screen is constructed and the old one leaves.
    virtual StateId GetCurrentId() const { return StateId::None; }
    virtual StateId GetPreviousId() const { return StateId::None; }
    /// Asks for a switch at the next frame. Screens that need the server are refused without a connection.
    virtual void RequestState(StateId) {}
    /// Whether the client has a screen for the id.
    virtual bool HasScreen(StateId) const { return false; }

    /// The current screen's loader thread is running: leave its layers alone.
    virtual bool IsLoading() const { return false; }
    /// Loading, or a play screen that has not finished its own.
    virtual bool IsBusy() const { return false; }

    /// Hands the escape key to the current screen.
    virtual void OnEscape() {}
    /// Whether the current screen hears the escape key although that dialog is the newest.
    virtual bool TakesEscapeOver(const CDlgBase&) const { return false; }
    /// Asks the current screen to leave for the star agency, in its own way.
    virtual void EnterStarAgency() {}
    /// The quit confirmation is open, and the layers under it hear no input. The activity summary, the other quit
    /// window, lies in the dialog layer and takes its input there.
    virtual bool IsQuitDialogOpen() const { return false; }
    /// Ends the client after this frame, without asking.
    virtual void Quit() {}

    CHandOverState& HandOver() { return m_handOver; }
    /// The community hall's area, -1 to 10.
    int32_t GetHallArea() const { return m_nHallArea; }
    void SetHallArea(int32_t area) { m_nHallArea = area; }

protected:
    /// The newest instance is the one that Get returns, for as long as it lives.
    IScreens();
    virtual ~IScreens();

private:
    IScreens* m_pOuter;
    CHandOverState m_handOver;
    int32_t m_nHallArea = 0;
};
