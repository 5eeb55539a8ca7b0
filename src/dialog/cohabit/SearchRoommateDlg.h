#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The board where players look for someone to share a love house with: read the posts, put up or edit the own one,
/// and answer one by mail.
class CSearchRoommateDlg final : public CDlgBase {
public:
    CSearchRoommateDlg();
};
