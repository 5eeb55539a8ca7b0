#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the offers of satisfaction for M coins. Being built.
class CApproveDlg final : public CAgencyDlg {};
