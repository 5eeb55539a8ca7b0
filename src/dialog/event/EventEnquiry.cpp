/*
 * Spares callers the dialog's own header; a CDlgHost is enough.
 */
#include "dialog/event/EventEnquiry.h"

#include "dialog/event/EventInquiresDlg.h"

void OpenEventEnquiry(CDlgHost& host) {
    host.Open<CEventInquiresDlg>();
}
