#pragma once

#include "2DControl/dialog/UiScope.h"

class CStateFamilyRoom;

/// A piece of the family room that reaches the rest through the screen.
class CFamilyRoomPart : public CUiComponent {
public:
    /// Once the layout is loaded.
    virtual void Bind() = 0;
    /// When the screen has started: the part's own requests.
    virtual void Start() {}

protected:
    explicit CFamilyRoomPart(CStateFamilyRoom& room);

    CStateFamilyRoom& m_room;
};
