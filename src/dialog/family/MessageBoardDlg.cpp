#include "dialog/family/MessageBoardDlg.h"

CMessageBoardDlg::CMessageBoardDlg() : CDlgBase({.layout = "MessageBoardDlg\\MessageBoardDlg.xml"}) {}

void CMessageBoardDlg::Load() {}
