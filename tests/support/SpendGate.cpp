/*
 * Sets up the security password for tests and writes the scenario lines that check a spend behind
 * it.
 */
#include "support/SpendGate.h"

#include "base/Format.h"
#include "data/security/SecurityPassword.h"

void SwitchSecurityPasswordOn() {
    CSecurityPassword& gate = CSecurityPassword::Get();
    gate.OnLoggedIn(true);
    gate.SwitchOn();
}

std::string GatedSpend(std::string_view spend, std::string_view again, MsgId sent) {
    // Held as an int for the three `%d` places: not sent after the cancel, sent after the
    // password, not sent again.
    const int id = sent;
    return Format(R"(
forget-sent
%s
expect-shown SecPassword
wait 300
click Cancel
expect-hidden SecPassword
wait 300
expect-not-sent 2155
expect-not-sent %d
%s
expect-shown SecPassword
wait 300
type abc
key Enter
expect-sent 2155
expect-hidden SecPassword
expect-sent %d
wait 500
expect-not-sent %d
expect-hidden SecPassword
)",
                  std::string(spend).c_str(), id, std::string(again).c_str(), id, id);
}
