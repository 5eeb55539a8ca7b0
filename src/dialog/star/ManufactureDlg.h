#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the stars' productions of records, films and magazines. Being built.
class CManufactureDlg final : public CAgencyDlg {};
