#pragma once

#include <string>
#include <string_view>

#include "net/Msg.h"

/// Switches the security password on for the account that has logged in, as for one that has created it.
void SwitchSecurityPasswordOn();

/// Lines of a scenario for a spend behind the security password: `spend` asks for the password, which is cancelled and
/// sends nothing; `again` asks once more, and the right password sends `sent` once and is not asked again.
std::string GatedSpend(std::string_view spend, std::string_view again, MsgId sent);
