/*
 * Adds the settings that are plain values: the scramble multiplier as padded hex, the
 * certificate's file name and the web addresses.
 */
#include "sample/Installation.h"
#include "sample/Keys.h"
#include "sample/Modules.h"

void AddSettings(CInstallation& game) {
    game.AddSetting("content.scramble_multiplier", Format("0x%08X", kScrambleMultiplier));
    game.AddSetting("network.certificate", "server.pem");
    // The maker's sites, on names that no one can own.
    for (const auto& [site, host] : {std::pair{"registration", "register"},
                                     {"main", "www"},
                                     {"dance_mat", "mat"},
                                     {"forum", "bbs"},
                                     {"sms", "sms"},
                                     {"mms", "mms"},
                                     {"payment", "pay"},
                                     {"blog", "blog"},
                                     {"merchandise", "shop"}}) {
        // The first of the pair names the setting and the second the host, so "dance_mat" gives
        // web.dance_mat_site on host "mat".
        game.AddSetting(Format("web.%s_site", site), Format("https://%s.tarvio.example", host));
    }
    game.AddSetting("web.radio_page", "https://radio.tarvio.example/live.html");
}
