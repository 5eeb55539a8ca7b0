#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the stars' records and wardrobes. Being built.
class CRecordDlg final : public CAgencyDlg {};
