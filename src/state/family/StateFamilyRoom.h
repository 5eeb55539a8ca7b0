#pragma once

#include "state/family/FamilyRoomFurniture.h"
#include "state/family/FamilyRoomPeople.h"
#include "state/family/FamilyScreen.h"

/// A family's clubhouse: its furniture, its notice, who is in it, the chat, and the family's dialogs. Anyone may come
/// in; what they may do depends on whether it is their family and on their duty in it.
class CStateFamilyRoom final : public CFamilyScreen {
public:
    /// What the side panel shows.
    enum View { kDisposalView = 0, kPeopleView = 1, kProfileView = 2 };

    CStateFamilyRoom();

    /// Slides the current view out; its end slides `view` in.
    void SwitchView(int view);
    int GetView() const { return m_nView; }

    /// The family whose room it is.
    int32_t ViewedId() const;
    const std::string& ViewedName() const;
    /// The room is the visitor's family and the visitor a formal member of it.
    bool IsOwnFamily() const;
    /// The visitor's duty in their own family.
    uint8_t OwnDuty() const;

    CFamilyRoomFurniture& Furniture() { return m_furniture; }
    CFamilyRoomPeople& People() { return m_people; }

private:
    void Load2DInterface() override;
    void Initialize() override;
    EffectRef<> StartClosing() override;

    int m_nView = kProfileView, m_nPreviousView = kProfileView;
    CFamilyRoomFurniture m_furniture{*this};
    CFamilyRoomPeople m_people{*this};
};
