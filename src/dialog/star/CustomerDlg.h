#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's dialog of the book of the agency's customers. Being built.
class CCustomerDlg final : public CAgencyDlg {};
