#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "dialog/pet/PetCabinet.h"
#include "dialog/pet/PetWindow.h"

/// The own pets ("伙伴"): up to sixteen, one on show at a time in its 3D view with its page of bars, texts and state
/// marks, and the care that its state allows. The cabinet below it is a part of its own.
class CPetInfoDlg final : public CDlgBase, public IPetWindow {
public:
    CPetInfoDlg();
    ~CPetInfoDlg() override;

    CPetInfo* CurrentPet() override;
    Ctl2D::CCtlAvtShow* CurrentPetView() override;
    void ShowCurrentPet() override;
    void RebuildCurrentPetView() override;
    void StartFeedingReaction() override;
    void RequestPetList() override;

private:
    void Load() override;

    CPetCabinet m_cabinet{*this, *this};
};
