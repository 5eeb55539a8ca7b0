#include "dialog/pet/PetInfoDlg.h"

CPetInfoDlg::CPetInfoDlg() : CDlgBase({.layout = "PetInfoDlg\\PetInfoDlg.xml", .closeButton = "close"}) {}

CPetInfoDlg::~CPetInfoDlg() = default;

void CPetInfoDlg::Load() {
    m_cabinet.Bind();
}

CPetInfo* CPetInfoDlg::CurrentPet() {
    return nullptr;
}

Ctl2D::CCtlAvtShow* CPetInfoDlg::CurrentPetView() {
    return nullptr;
}

void CPetInfoDlg::ShowCurrentPet() {}

void CPetInfoDlg::RebuildCurrentPetView() {}

void CPetInfoDlg::StartFeedingReaction() {}

void CPetInfoDlg::RequestPetList() {}
