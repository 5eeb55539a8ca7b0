#pragma once

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/dialog/DlgBase.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/chat/WordFilter.h"
#include "dialog/baby/BabyItemGrid.h"

struct CBabyInfo;
struct BabyListAck;
struct BabyStatusAck;

/// The own babies. On the breeding page the two breeding items are fed until their values add up to 100 and the new
/// baby is named; on the baby page each born baby is shown with its model, level, stamina and charm, carried along or
/// left at home and given items, and a bubble over it tells its mood. The records are CBabyMgr's.
class CBabyInfoDlg final : public CDlgBase {
public:
    CBabyInfoDlg();
    ~CBabyInfoDlg() override;

private:
    void Load() override;
    void Update() override;
    void BindBars();
    void BindBreeding();
    void BindBabyPage();
    void ListenForReplies();
    void OnTab(bool babyPage);
    void OnBabyList(const BabyListAck& ack);
    void OnStatus(const BabyStatusAck& ack);

    void Refresh();
    void RefreshBreeding();
    void RefreshShownBaby();
    void ShowModel();
    void ShowBreedingItems();
    void FillGrid();
    void StepBaby(int step);
    void PlayVoice() const;
    void ShowCarried(bool carried);
    void OnNameOk();
    void CloseNaming();
    void AskStatus();
    void StepBubble();

    /// The baby of the baby page; null until one is born.
    const CBabyInfo* ShownBaby() const;

    CtlHandle<Ctl2D::CCtlEdit> m_editName;
    CtlHandle<Ctl2D::CCtlAvtShow> m_babyView;
    CBabyItemGrid m_grid{*this};
    CWordFilter m_filter;
    int m_nCurBaby = 0;
    int m_nBreedSlot = 0;  ///< The record being bred; 2 once both are born.
    int m_nBornCount = 0;
    bool m_bOwnsPictures = false;  ///< The breeding page's pictures were not there when the dialog came.
    bool m_bCounted = false;       ///< The counts come from a list of the server's.
    bool m_bBubblePending = false;
    int m_nBubbleStep = 1;
    uint32_t m_dwBubbleStamp = 0;
};
