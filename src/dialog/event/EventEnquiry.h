#pragma once

class CDlgHost;

/// Opens the event sign-up dialog in a screen's dialog host: every screen's event button and the activity box's event
/// request come here.
void OpenEventEnquiry(CDlgHost& host);
