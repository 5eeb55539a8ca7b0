/*
 * Shows the player what a harvest gave and lets them claim it. The reward code passed to the
 * constructor picks both the picture, a badge or an item, and the congratulation, while kind and
 * mode are kept only to be sent back with the claim. Loading hides the badges first, then shows
 * the one that fits.
 */
#include "dialog/plant/GetPlantDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/house/PlantTables.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/plant/PlantStore.h"
#include "dialog/plant/PlantViews.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

/// Reward codes below this are fruit badges, 1 to 4.
constexpr int32_t kFirstItemReward = 11;
// Control names in the order of the reward codes, so code 2 is the entry at index 1, peach.
constexpr std::string_view kBadges[] = {"apple", "peach", "banana", "cherry"};

enum class Where { Box, Label };
struct Congratulation {
    int32_t reward;
    size_t name;  ///< In kHarvestRewardNames.
    Where where;
    std::string_view format;
};

constexpr std::string_view kOwn = "恭喜您收获了%s", kShared = "恭喜您和室友收获了%s",
                           kSharedByMail = "恭喜您和室友收获了%s,\n请到邮件箱领取!";
// Searched by reward code, so the order of rows is free, but each name index must stay in step
// with kHarvestRewardNames.
constexpr Congratulation kCongratulations[] = {
    {202093, 16, Where::Box, kOwn},           {202094, 17, Where::Box, kOwn},
    {202095, 18, Where::Box, kOwn},           {202096, 19, Where::Box, kOwn},
    {12839, 0, Where::Label, kSharedByMail},  {12837, 1, Where::Label, kSharedByMail},
    {101000, 2, Where::Label, kSharedByMail}, {101001, 3, Where::Label, kSharedByMail},
    {100140, 4, Where::Label, kSharedByMail}, {15320, 5, Where::Label, kSharedByMail},
    {101003, 6, Where::Label, kSharedByMail}, {101002, 7, Where::Label, kSharedByMail},
    {101115, 9, Where::Label, kSharedByMail}, {1, 10, Where::Label, kShared},
    {2, 11, Where::Label, kShared},           {3, 12, Where::Label, kShared},
    {4, 13, Where::Label, kShared},           {101202, 14, Where::Label, kOwn},
    {101203, 15, Where::Label, kOwn},
};

}  // namespace

CGetPlantDlg::CGetPlantDlg(int32_t reward, uint8_t kind, uint8_t mode)
    : CDlgBase(), m_nReward(reward), m_byKind(kind), m_byMode(mode) {}

void CGetPlantDlg::Load() {
    LoadDlgLayout(PlantStore::LayoutOf("getplant.xml"));
    for (const std::string_view badge : kBadges) HideCtrl(badge);
    // With the close button off, the claim button is the way on from here.
    Find("close").SetActive(false);
    OnClick("lingqu", [this] { Send(PlantHarvestClaim{.kind = m_byKind, .mode = m_byMode}); });
    // The claim's answer opens the draw; a refusal would otherwise leave the player here with no way out.
    OnMessage<PlantClaimOffer>([this](const PlantClaimOffer& offer) {
        if (offer.result != 0) Close();
    });
    Find<CCtlLabel>("GetPlantLabel").With(PlantViews::PaintResultText);
    ShowReward();
    ShowCongratulation();
}

void CGetPlantDlg::ShowReward() const {
    const auto view = Find<CCtlAvtShow>("GetPlant");
    if (m_nReward >= kFirstItemReward) {
        const CPlayerInfo* own = OwnPlayer();
        // Without an own player the item is shown with false for male.
        view.Call(&CCtlAvtShow::ShowItem, m_nReward, own && own->IsMale());
        return;
    }
    // Codes from 5 to 10, zero and negative ones show neither an item nor a badge; the range check
    // also keeps the array index valid.
    view.Hide();
    if (m_nReward >= 1 && m_nReward <= static_cast<int32_t>(std::size(kBadges))) ShowCtrl(kBadges[m_nReward - 1]);
}

// The first matching row decides the wording and whether it appears in a notice or on the label.
// Reward 3 takes name 12 and goes to the label in the shared wording; a code without a row leaves
// the label's text as it is.
void CGetPlantDlg::ShowCongratulation() {
    for (const Congratulation& row : kCongratulations) {
        if (row.reward != m_nReward) continue;
        const std::string text = Format(row.format, kHarvestRewardNames[row.name]);
        if (row.where == Where::Box) Notice(text);
        else Find<CCtlLabel>("GetPlantLabel").SetText(text);
        return;
    }
}
