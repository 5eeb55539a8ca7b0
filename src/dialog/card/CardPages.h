#pragma once

#include <memory>
#include <vector>

#include "dialog/card/CardPanel.h"

/// The card's pages, in the order its Load binds them.
std::vector<std::unique_ptr<CCardPanel>> CreateCardPages(CPlayerInformationDlg& card);
