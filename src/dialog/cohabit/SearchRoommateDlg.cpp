#include "dialog/cohabit/SearchRoommateDlg.h"

CSearchRoommateDlg::CSearchRoommateDlg() = default;
