/*
 * Builds a notice from its layout, closable by button or Escape.
 */
#include "dialog/boss/TheBossDlg.h"

CTheBossDlg::CTheBossDlg()
    : CDlgBase({.layout = "TheBossDlg\\TheBossDlg.xml", .closeButton = "TheBossDlg_Btn_OK", .closeOnEscape = true}) {}
