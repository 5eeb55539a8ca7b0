#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "net/msg/Angel.h"

/// The eleven gifts that the angels grant, each a turning model with its name as the tip. The screen shows it on the
/// first way into the wish pool of a run, and whenever the pool asks for it.
class CAngelGiftDlg final : public CDlgBase {
public:
    CAngelGiftDlg();

    /// How much a hovered gift grows.
    static constexpr float kHoverGrowth = 0.07f;
    /// Codes from here on are pictures rather than models, and do not turn.
    static constexpr int32_t kFirstFlatCode = 100000;

private:
    void Load() override;
    void OnShow() override;
    void OnHide() override;

    void OnGifts(const AngelGiftsAck& ack);
    void OnGiftHover(size_t slot, bool entered);
    int32_t ShownCode(size_t slot) const;

    std::array<int32_t, kAngelGiftCount> m_nGiftCodeA{};  ///< For players whose gender byte is 1.
    std::array<int32_t, kAngelGiftCount> m_nGiftCodeB{};  ///< For the others.
    bool m_bMale = false;
};
