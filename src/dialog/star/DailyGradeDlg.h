#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the agency's daily grades. Being built.
class CDailyGradeDlg final : public CAgencyDlg {};
