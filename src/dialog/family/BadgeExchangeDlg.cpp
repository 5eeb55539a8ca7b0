#include "dialog/family/BadgeExchangeDlg.h"

CBadgeExchangeDlg::CBadgeExchangeDlg() : CDlgBase({.layout = "BadgeExchange\\BadgeExchange.xml"}) {}

void CBadgeExchangeDlg::Load() {}
