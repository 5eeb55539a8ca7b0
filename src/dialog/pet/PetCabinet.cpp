#include "dialog/pet/PetCabinet.h"

#include "dialog/pet/PetWindow.h"

CPetCabinet::CPetCabinet(CUiScope& owner, IPetWindow& window) : CUiComponent(owner), m_window(window) {}

void CPetCabinet::Bind() {}

void CPetCabinet::ResetSlots(bool hasPets) {
    static_cast<void>(hasPets);
}

void CPetCabinet::OnPetChanged() {}

void CPetCabinet::StopEffects() {}
