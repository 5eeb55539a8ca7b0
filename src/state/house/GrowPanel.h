#pragma once

#include <vector>

#include "2DControl/dialog/UiScope.h"

namespace Ctl2D {
class CCtlLabel;
class CCtlProgressBar;
}  // namespace Ctl2D

class CHouseGarden;
struct GrowFriendsReply;
struct GrowLogReply;

/// The single house's grow panel and its plant menu: who has watered or picked the own plant, seven to a page, and
/// the friends' plants, five to a page, to water or to pick.
class CGrowPanel final : public CUiComponent {
public:
    static constexpr int kLogRows = 7, kFriendRows = 5;

    CGrowPanel(CUiScope& screen, CHouseGarden& garden);

    /// Once the layout is loaded; takes only the rows whose controls are all there.
    void Bind();
    /// The "plant" button's menu: the grow log, or the pot's state.
    void OpenPlantMenu();

private:
    struct LogRow {
        CtlHandle<Ctl2D::CCtlLabel> text;
        CtlHandle<> picture;
    };
    struct FriendRow {
        CtlHandle<Ctl2D::CCtlLabel> name;
        CtlHandle<Ctl2D::CCtlProgressBar> growth;
        CtlHandle<> water, pick;
        std::string nickname;  ///< Whose plant the buttons tend; empty on a free row.
    };
    enum class Tab { Log, Friends };

    void BindRows();
    void ShowTab(Tab tab);
    void OnLog(const GrowLogReply& reply);
    void OnFriends(const GrowFriendsReply& reply);
    void ShowLogPage();
    void ShowFriendPage();
    /// Both disabled for a list of one page.
    void UpdatePageButtons(std::string_view up, std::string_view down, uint8_t page, uint8_t lastPage) const;
    /// Moves the log's or the friends' page by one, within the list.
    void TurnLogPage(int step);
    void TurnFriendPage(int step);
    void WaterFriend(size_t row);
    void PickFriend(size_t row);
    void Close() const;

    CHouseGarden& m_garden;
    std::vector<LogRow> m_logRows;
    std::vector<FriendRow> m_friendRows;
};
