#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the agencies' rankings. Being built.
class CRankDlg final : public CAgencyDlg {};
