#pragma once

#include <optional>
#include <vector>

#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/dialog/DlgBase.h"
#include "dialog/common/FriendPicker.h"
#include "dialog/common/NowPlayingCaption.h"
#include "net/msg/Couple.h"
#include "system/HallCodes.h"

/// What a wedding dialog's figure beside the menus is.
struct WeddingFigure {
    std::string_view pack;
    std::string_view model, mesh;  ///< The skeleton, and the mesh of its part 0.
    int action;
};

/// What the two dialogs of the wedding hall share: the pages of a menu, the way out to the hall's other places, the
/// friend picker, the questions before a request goes, the ring the player owns and the name of the hall's tune.
///
/// A dialog leaves with the hall's trip code, which the hall flies once the dialog has closed.
class CWeddingDlg : public CDlgBase {
public:
    /// HallCode::kWeddingBack unless the dialog has left for another place.
    int32_t GetLeaveCode() const { return m_nLeaveCode; }
    void OnEscape() override { LeaveByQuit(); }

protected:
    /// A ring that the player owns, as the item bag lists it.
    struct OwnedRing {
        uint8_t kind;
        std::string name;
    };
    static constexpr size_t kMaxOwnedRings = 11;

    CWeddingDlg(std::string_view layout, BondKind kind, int pageCount, bool quitPlaysTransition);

    /// The controls that both dialogs have; a dialog's Load begins with it.
    void BindWedding(const WeddingFigure& figure);
    /// The player's rings of the dialog's relation, in the bag's order; at most 11.
    std::vector<OwnedRing> ListOwnedRings() const;
    /// One row for each.
    void FillRingList(std::string_view list, const std::vector<OwnedRing>& rings) const;

    /// From the next frame.
    void ShowPage(int page);
    int GetPage() const { return m_nPage; }
    /// Which of the common buttons a page shows; `quit1`, the menu's way out, only where `quit` is hidden.
    struct PageButtons {
        bool back = false, send = false, quit = false, editable = false;
    };
    void ShowPageButtons(const PageButtons& buttons);
    /// The main menu offers applying without a partner, and the rest with one.
    void ShowMenuFor(bool hasPartner, int applyButton);

    /// The request goes out if the player says OK; one asked for later takes its place.
    void AskToSend(const CMsg& request, std::string_view question);
    /// 2000, and the item list again after a relation has ended.
    void OnDissolveAck(const BreakUpAck& ack);

    std::string GetEditText(std::string_view edit) const;
    /// What the player wrote to go with an application, masked where the word filter says.
    std::string GetVow() const;

    CtlHandle<> m_figure;  ///< "AvatarFox".

private:
    void Update() final;
    void OnShow() final;
    void OnHide() final;
    /// Shows the current page's controls. Called once after each page change.
    virtual void RefreshPage(int page) = 0;
    virtual void OnMenuButton(int button) = 0;
    virtual void OnSendClick() = 0;

    void BindHotspots();
    void OpenPlaceMenu(bool venue);
    void Leave(int32_t code, bool transition);
    void LeaveByQuit() { Leave(HallCode::kWeddingBack, m_bQuitPlaysTransition); }

    BondKind m_kind;
    int m_nPageCount;
    bool m_bQuitPlaysTransition;
    int m_nPage = 0;
    bool m_bRefresh = false;
    int32_t m_nLeaveCode = HallCode::kWeddingBack;
    std::optional<CMsg> m_pending;
    CFriendPicker m_friends{*this, {"friend", "WinFriend", "Friend_List", "EditMailAddress", 0xFF7B0B42}};
    CNowPlayingCaption m_tuneName{*this};
};
