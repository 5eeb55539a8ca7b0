#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Chat.h"

class CExpressionPanel;

/// The window in which a banner or a call card from the bag is written: the receiver, typed or picked among the
/// friends, and the text, with expressions. A banner asks first where it would queue.
class CBannerWindow final : public CUiComponent {
public:
    static constexpr int32_t kCallCard = 101046, kSuperCallCard = 101175;

    explicit CBannerWindow(CUiScope& owner);
    ~CBannerWindow() override;

    void Bind();
    void Open(int32_t code);

private:
    void OnSubmit();
    void OnQueue(const BannerQueueAck& ack);
    void SendBanner();
    void OnShown(bool ok, const std::string& sender, bool callCard);
    void OpenExpressions();
    void CloseWindow();
    bool IsOpen() const { return Find("WinBannerUse").IsVisible(); }

    int32_t m_nCode = kNoItem;
    std::unique_ptr<CExpressionPanel> m_pExpressions;
};
