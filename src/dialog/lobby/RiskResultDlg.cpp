/*
 * Steps through a list of item codes and shows the picture and name of one at a time. Load calls
 * OnNext for the first item, and each click on the next button calls it again. m_nNext is the
 * index of the item to show next, so once it reaches the list's size the last item is on screen
 * and the ok button replaces next.
 */
#include "dialog/lobby/RiskResultDlg.h"

#include "avatar/AvatarPacks.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "sound/PlaySE.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr int kFoundSound = 143;
constexpr int32_t kPurse = 1090900, kWallet = 1090901, kCasket = 1090902;

constexpr std::pair<int32_t, std::string_view> kPetAdventureItemNames[] = {
    {101127, "浮云碎片"}, {101133, "质感绒布"},   {101136, "神奇药水"},   {101139, "轻便粉末"},
    {101142, "幻影粉末"}, {1090000, "普通饼干!"}, {1090001, "高级饼干!"}, {1090002, "营养饼干!"},
    {1090004, "奶酪"},    {kPurse, "小钱袋!"},    {kWallet, "大钱夹!"},   {kCasket, "宝盒!"}};

}  // namespace

// A sum of 100 gives the purse, 101 to 200 the wallet, and 201 or more the casket.
int32_t MoneyBagOf(int32_t amount) {
    return amount <= 100 ? kPurse : amount <= 200 ? kWallet : kCasket;
}

CRiskResultDlg::CRiskResultDlg(std::vector<int32_t> itemCodes)
    : CDlgBase({.layout = "lobbydlg\\RiskResultDlg.xml",
                .effects = DlgEffect::All,
                .closeButton = "ok",
                .closeOnEscape = true}),
      m_codes(std::move(itemCodes)) {}

void CRiskResultDlg::Load() {
    OnClick("next", [this] { OnNext(); });
    OnNext();
    PlaySE(kFoundSound);
}

void CRiskResultDlg::OnNext() {
    // An empty list skips this block, and the dialog opens with the ok button at once.
    if (m_nNext < m_codes.size()) {
        const int32_t code = m_codes[m_nNext++];
        const CPackScope pack(AvatarPack::kProps);
        if (CCtlAvtShow* icon = Find<CCtlAvtShow>("ItemEquipped1").Get())
            icon->SetOverlayPicture(GetPetDressTable()[code].preview);
        for (const auto& [named, name] : kPetAdventureItemNames) {
            if (named == code) Find<CCtlLabel>("ItemName").SetText(name);
        }
    }
    ShowCtrl("next", m_nNext < m_codes.size());
    ShowCtrl("ok", m_nNext >= m_codes.size());
}
