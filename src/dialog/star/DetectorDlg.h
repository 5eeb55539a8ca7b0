#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the talent scout's office, where new stars sign. Being built.
class CDetectorDlg final : public CAgencyDlg {};
