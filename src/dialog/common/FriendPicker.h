#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/UiScope.h"

/// The controls of a friend picker, and the colour of its names.
struct FriendPickerControls {
    std::string_view button;  ///< Opens and closes it.
    std::string_view frame;
    std::string_view list;
    std::string_view target;  ///< The edit box that a picked name goes into.
    uint32_t color = 0;
};

/// A list of the player's friends beside a receiver's box: a click puts the name into the box. The list follows the
/// friend list whenever the server sends it again.
class CFriendPicker final : public CUiComponent {
public:
    CFriendPicker(CUiScope& owner, const FriendPickerControls& controls);

    /// Once the layout is loaded: closed, and filled.
    void Bind();
    void FillFriendList();
    /// Hides the frame and the list, and lets go of the button.
    void CloseList();
    bool IsOpen() const;

private:
    void OnFriendButton();
    void OnFriendPicked(int row);

    FriendPickerControls m_controls;
    CtlHandle<Ctl2D::CCtlReportList> m_list;
};
