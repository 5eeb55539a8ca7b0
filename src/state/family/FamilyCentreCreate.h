#pragma once

#include "dialog/family/BadgePicker.h"
#include "state/family/FamilyCentrePart.h"

/// Founding a family: the server's consent, the form with its name check and badge picker, the confirmation.
class CFamilyCentreCreate final : public CFamilyCentrePart {
public:
    explicit CFamilyCentreCreate(CStateFamilyCenter& centre) : CFamilyCentrePart(centre) {}

    void Bind() override;

private:
    void OnCheckNameClick();
    void OnSubmitCreateClick();
    void OnCreateAck(int32_t result);

    CBadgePicker m_badges{*this};
};
