#pragma once

#include "2DControl/dialog/DlgBase.h"

#include <optional>

/// Whether what an alchemy recipe makes comes as a number of pieces ("5个", "10个") rather than for days ("7天",
/// "30天"), as the prize box and the question before an attempt both say.
constexpr bool IsCountedInPieces(int recipe) {
    return (recipe >= 30 && recipe <= 33) || recipe == 46;
}

/// How long a waiting box waits for what it waits for, the server's answer mostly.
constexpr uint32_t kWaitingBoxMs = 30'000;
/// What the player is told when a waiting box has waited in vain.
constexpr std::string_view kNoAnswerText = "服务器没有响应，请稍后再试。";

/// The message box: a text with a set of buttons, or one of the reward panels in the same layout. Only the UI manager
/// makes one, and loads it when it shows it, which may be later, behind a box that awaits its answer: what is set
/// meanwhile shows when it opens.
///
/// A box without buttons (Wait) may be told to wait at most so long: if the program has not closed it by then, it gives
/// up, makes way for a notice that the server did not answer and fires OnGaveUp, so that whoever waited can give the
/// screen back. ShowWaiting's boxes do so after kWaitingBoxMs; a countdown that closes itself need not.
class CNoticeDlg final : public CDlgBase {
public:
    CNoticeDlg(MessageKind kind, int badge, bool mainPanel, bool silent);

    MessageKind GetKind() const { return m_kind; }
    /// On show, with buttons, and not yet answered.
    bool AwaitsAnswer() const { return IsLoaded() && !IsClosing() && m_kind != MessageKind::Wait; }
    /// Shows from the next frame.
    void SetText(std::string_view text);
    const std::string& GetText() const { return m_strText; }
    /// Wait: gives up once `ms` have passed.
    void WaitAtMost(uint32_t ms);
    /// The question is heard by `owner` alone: once it has gone, a question that still waits has no one to answer to.
    void AnswerTo(const CLifetime& owner) { m_answerTo = owner.Observe(); }
    bool HasLostItsListener() const { return IsQuestion(m_kind) && m_answerTo && m_answerTo->expired(); }

    /// The box is already closing when it fires, so a listener may open the next one.
    CDelegateList<Answer> OnAnswer;
    /// Wait: the box has waited in vain and has gone. The notice that says so is open, and a listener may replace it.
    CDelegateList<> OnGaveUp;

    // The panels' contents, each for the kind that is named.

    /// ItemReceived.
    void SetItemText(int32_t itemCode, std::string_view name);
    /// TreasureBox.
    void SetRewardText(int32_t itemCode, std::string_view name, bool isProp, int coins);
    void SetItemTextEx(int32_t itemCode, std::string_view text);
    /// TreasureAward.
    void SetGotoHint(int32_t itemCode);
    /// NewYear.
    void SetMailText(int32_t itemCode, std::string_view name, bool isProp);
    /// Degree. Badges count from 1.
    void ShowItemAvatar(int32_t itemCode);
    void ShowBadge(int badge);
    /// Upgrade and Rebate: the discount that goes with a level from 2 to 190, or a given one, in tenths of the price.
    void SetDiscount(int level);
    void SetDiscountText(float discount);
    /// Alchemy.
    void SetPrizeText(int32_t itemCode, std::string_view name, int kind, int type);

private:
    void Load() override;
    void Update() override;
    void OnShow() override;
    void OnHide() override;

    void LoadButtons();
    void GiveUp();
    void OnButtonClick(Answer answer);

    /// Whether the kind has a panel of its own.
    bool LoadPanels();
    void DressPanels();
    void OnClothExpend();
    void OnItemExpend();
    /// Now, or once the box has loaded.
    void Dress(std::function<void()> step);
    void SetLabel(std::string_view label, std::string_view text) const;
    void ShowItem(std::string_view view, int32_t itemCode, bool maleForm) const;

    MessageKind m_kind;
    int m_nBadge;
    bool m_bMainPanel;
    std::string m_strText;
    bool m_bTextChanged = false;
    std::vector<std::function<void()>> m_dressing;
    std::optional<CLifetime::Watch> m_answerTo;
};
