#include "dialog/house/AvtDepartDlg.h"

#include "2DControl/dialog/UiScope.h"
#include "dialog/house/HouseCabinetDlg.h"

CAvtDepartDlg::CAvtDepartDlg() = default;

void OpenHouseWardrobe(CUiScope& screen) {
    if (screen.Dialogs().Find<CHouseCabinetDlg>()) return;
    screen.Open<CHouseCabinetDlg>().Then([](const CHouseCabinetDlg& wardrobe) {
        if (wardrobe.IsSplitRequested()) NotBuiltYet("parting dialog");
    });
}
