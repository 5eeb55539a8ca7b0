#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "net/msg/Angel.h"

/// The angel chosen in the wish pool: its level as hearts, the bouquets owned, a quick wish or one with content (for
/// two when the player has a partner, or silent), and what the wish brought.
class CAngelDlg final : public CDlgBase {
public:
    CAngelDlg();

private:
    void Load() override;

    void OnStatus(const AngelStatusAck& ack);
    void OnMakeOneWish();
    /// Asks first; a wish costs a bouquet.
    void ConfirmWish(WishReq wish);
    void OnWishAck(const WishAck& ack);
    void Leave(int32_t next);

    AngelSide m_angel = AngelSide::Light;
    AngelStatusAck m_status;
    std::string m_strNickname;
    std::string m_strPartner;
};
