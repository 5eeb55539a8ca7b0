#include "dialog/event/EventEnquiry.h"

#include "2DControl/dialog/Notices.h"

void OpenEventEnquiry(CDlgHost& /*host*/) {
    NotBuiltYet("event enquiry");
}
