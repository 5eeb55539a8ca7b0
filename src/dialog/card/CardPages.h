#pragma once

#include <memory>
#include <vector>

#include "dialog/card/CardPage.h"

/// The card's pages, in the order its Load binds them.
std::vector<std::unique_ptr<CCardPage>> CreateCardPages(CPlayerInformationDlg& card);
