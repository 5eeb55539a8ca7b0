#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the agency's help pages. Being built.
class CSuperStarHelpDlg final : public CAgencyDlg {};
