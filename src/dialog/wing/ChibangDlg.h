#pragma once

#include <array>
#include <vector>

#include "2DControl/dialog/DlgBase.h"
#include "dialog/security/PendingSpend.h"
#include "dialog/wing/WingTables.h"
#include "system/effect/EffectHandle.h"

struct WingExtraTasksAck;
struct WingInfoAck;
struct WingLevelUpAck;
struct WingListAck;
struct WingMainTasksAck;

/// The player's growth wings, one at a time: its look on the avatar view, its level and growth, and the tasks of its
/// level on two tabs, the main tasks and two extra tasks that are bought. Tasks are completed for M coins, one or all
/// main tasks at once, and a wing with growth enough is raised to the next level, which changes its look.
class CChibangDlg final : public CDlgBase {
public:
    CChibangDlg();
    ~CChibangDlg() override;

private:
    static constexpr int kRows = 5;

    void Load() override;
    void Update() override;
    void OnShow() override;
    void OnHide() override;
    void BindControls();
    void ListenForReplies();

    void OnWingList(const WingListAck& ack);
    void OnWingInfo(const WingInfoAck& ack);
    void OnMainTasks(const WingMainTasksAck& ack);
    void OnExtraTasks(const WingExtraTasksAck& ack);
    void OnCompleteAnswer(int32_t result);
    void OnBuyAnswer(int32_t result);
    void OnLevelUp();
    void OnLevelUpAnswer(const WingLevelUpAck& ack);

    void OnBack();
    void OnNext();
    void OnMainTab();
    void OnExtraTab();
    void ShowTab(bool main);
    void OnTaskRow(int row);
    /// The answers to the questions of a row and of "immediacyButton", for the row selected last.
    void OnConfirmBuy();
    void OnConfirmComplete();
    void OnCompleteAll();
    void OnConfirmCompleteAll();
    void OnScroll(int position);

    /// The texts of the main and the extra tasks of that kind of wing at that level.
    void FillTaskTexts(int32_t level, int32_t kind);
    void ClearRows();
    void DisableRows();
    void StartLevelUpEffect();

    int32_t ShownKind() const;
    /// The state of the task in that row's place on the current tab; nothing past the tab's tasks.
    std::optional<int32_t> TaskState(int task) const;

    bool m_bMainTab = true;
    int32_t m_nLevel = 0;
    int m_nMainCount = 0;
    std::vector<int32_t> m_kinds;
    size_t m_nWing = 0;
    int m_nScroll = 0;
    int m_nSelected = 0;
    std::array<int32_t, kMainTaskSlots> m_mainStates{};
    std::array<int32_t, kExtraTaskCount> m_extraStates{};
    WingTaskTexts m_texts{};
    CEffectHandle m_levelUpEffect;
    bool m_bEffectPlaying = false;
    uint32_t m_dwEffectStart = 0;
    /// A task bought or completed with M coins.
    CPendingSpend m_spend{*this};
};
