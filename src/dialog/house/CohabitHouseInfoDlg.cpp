#include "dialog/house/CohabitHouseInfoDlg.h"

CCohabitHouseInfoDlg::CCohabitHouseInfoDlg() = default;

CCohabitHouseInfoDlg::CCohabitHouseInfoDlg(std::string) {}
