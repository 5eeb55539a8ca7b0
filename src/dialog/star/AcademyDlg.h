#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the academy, where stars study. Being built.
class CAcademyDlg final : public CAgencyDlg {};
