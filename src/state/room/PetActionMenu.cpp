/*
 * Runs the popup menu through which the player tells the own pet to perform an action. Open
 * creates the popup with its two kinds of action, OnPetActionKind fills the buttons for the chosen
 * kind, and OnPetActionButton sends the choice. The text on a button is the only link between the
 * last two steps: PetActionOf turns it back into the action's number, so it must match the word
 * tables exactly. Each step looks up the own pet anew and does without it if it is gone.
 */
#include "state/room/PetActionMenu.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Chat.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr int32_t kFirstKind = 1000120, kLastKind = 1000123;
constexpr size_t kActionCount = 12;
constexpr int32_t kNoAction = 12;
// More than there are actions, so the filling loop also reaches the buttons that a row leaves
// unused.
constexpr int kButtonCount = 20;

using Words = std::array<std::string_view, kActionCount>;
using Rows = std::array<std::array<bool, kActionCount>, 2>;

// The first kind has words of its own, and its own split into the two rows.
constexpr Words kFirstKindWords = {"高兴", "悲伤", "再见", "加油", "示好", "抱",
                                   "不屑", "胜利", "倒",   "失败", "OTL",  "欢庆"};
// A word's position is its action number, so the order matters: "胜利" is action 7 in the first
// table and 6 in this one.
constexpr Words kLaterKindWords = {"高兴", "悲伤", "再见", "加油", "求爱", "抱",
                                   "胜利", "怒",   "失败", "倒",   "OTL",  "欢庆"};
// Each action is marked in exactly one of the two rows, so a learned action appears under one kind
// of action only.
constexpr Rows kFirstKindRows = {{{1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0}, {0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1}}};
constexpr Rows kLaterKindRows = {{{1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1}}};

// Any kind other than the first gets the later words, even one that does not talk; a caller that
// cares must check the kind itself.
const Words& WordsOf(int32_t kind) {
    return kind == kFirstKind ? kFirstKindWords : kLaterKindWords;
}

bool IsTalkingKind(int32_t kind) {
    return kind >= kFirstKind && kind <= kLastKind;
}

const CPetInfo* OwnPet() {
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->GetCurPet() : nullptr;
}

}  // namespace

std::vector<std::string_view> PetActionWords(int32_t kind, int32_t learned, int row) {
    std::vector<std::string_view> words;
    if (!IsTalkingKind(kind) || row < 0 || row > 1) return words;
    const auto& inRow = (kind == kFirstKind ? kFirstKindRows : kLaterKindRows)[static_cast<size_t>(row)];
    for (size_t action = 0; action < kActionCount; ++action) {
        // Bit n of the mask stands for action n. A mask of 33 has bits 0 and 5 set, which gives
        // "高兴" in row 0 and "抱" in row 1. The views point into the constant tables and stay valid
        // after the call.
        if (inRow[action] && (static_cast<uint32_t>(learned) >> action & 1)) words.push_back(WordsOf(kind)[action]);
    }
    return words;
}

std::string_view PetActionWord(int32_t kind, size_t action) {
    if (!IsTalkingKind(kind) && kind <= kLastKind) return {};
    return action < kActionCount ? WordsOf(kind)[action] : std::string_view{};
}

int32_t PetActionOf(int32_t kind, std::string_view word) {
    const Words& words = WordsOf(kind);
    const auto found = std::ranges::find(words, word);
    return found == words.end() ? kNoAction : static_cast<int32_t>(found - words.begin());
}

void CPetActionMenu::Open() {
    const CPetInfo* pet = OwnPet();
    if (!pet || !IsTalkingKind(pet->m_nKind)) return;
    const CPackScope pack(kUiPack);
    CQelUIMgr::Get().CreatePopMenu("Room\\motionpop.xml");
    // The popup has just been created, so its buttons still need their click handler.
    m_bBound = false;
    for (const char* part : {"dongzuoxuanze", "combo", "Pop_Menu", "Pop_Button"}) HideCtrl(part);
    const auto menu = FindOptional<CCtlPopMenu>("Pop_Menu");
    if (!menu) return;
    menu.Call(&CCtlPopMenu::MoveToMouse);
    menu.SetActive(true);
    ShowCtrl("dongzuoxuanze");
    const auto kinds = Find<CCtlReportList>("dongzuobody").Show();
    kinds.With([](CCtlReportList& list) {
        list.DeleteAllItems();
        list.SetItemData(list.InsertItem("单体动作"), 1);
        list.InsertItem("交互动作");
        list.ClearSelection();
    });
    // Listening starts after the list has been filled and its selection cleared, so the setup
    // cannot count as a choice.
    Listen(kinds, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnPetActionKind(row); });
}

void CPetActionMenu::OnPetActionKind(int row) {
    const CPetInfo* pet = OwnPet();
    ShowCtrl("combo");
    ShowCtrl("Pop_Menu");
    if (!pet || row < 0 || row > 1) return;
    ShowCtrl("Pop_Button");
    // The flag binds the handler once per popup; otherwise each change between the two kinds would
    // add another, and one click would send several requests.
    if (!std::exchange(m_bBound, true)) OnItemClick("Pop_Button", [this](int index) { OnPetActionButton(index); });
    const std::vector<std::string_view> words = PetActionWords(pet->m_nKind, pet->m_nLearnedMotions, row);
    Find<CCtlComboButton>("Pop_Button").With([&](CCtlComboButton& buttons) {
        // Buttons past the last word are emptied, so that a longer row shown before leaves no
        // words behind.
        for (int index = 0; index < kButtonCount; ++index)
            buttons.SetItemText(index, index < std::ssize(words) ? words[static_cast<size_t>(index)] : "");
        buttons.SetCount(static_cast<int>(words.size()));
    });
}

void CPetActionMenu::OnPetActionButton(int index) {
    const CPetInfo* pet = OwnPet();
    const CCtlComboButton* buttons = Find<CCtlComboButton>("Pop_Button").Get();
    const CCtlButton* button = buttons ? buttons->GetButton(index) : nullptr;
    if (!pet || !button) return;
    HideCtrl("Pop_Menu");
    Send(PetWordReq{pet->m_nCode, static_cast<uint8_t>(PetActionOf(pet->m_nKind, button->GetText())), true});
}
