#include "dialog/family/FamilyFortuneDlg.h"

CFamilyFortuneDlg::CFamilyFortuneDlg() : CDlgBase({.layout = "FamilyFortuneDlg\\FamilyFortuneDlg.xml"}) {}

void CFamilyFortuneDlg::Load() {}
