#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the research room's technologies. Being built.
class CResearchRoomDlg final : public CAgencyDlg {};
