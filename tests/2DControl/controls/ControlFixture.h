#pragma once

#include "2DControl/text/InlineText.h"
#include "base/Gbk.h"
#include "support/UiFixture.h"

/// The interface with a few plain pictures, one expression code and a log for events.
class CControlTest : public CUiFixture, private Ctl2D::IExpressionFinder {
protected:
    static constexpr Color kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;
    static constexpr Color kBackdrop = 0xFF808080;

    CControlTest() {
        AddPictures({{"red.an", 40, 20, {kRed}},
                     {"green.an", 40, 20, {kGreen}},
                     {"blue.an", 40, 20, {kBlue}},
                     {"bar.an", 100, 20, {kYellow}},
                     {"part.an", 10, 10},
                     {"digits.an", 8, 12, std::vector<Color>(11, kWhite)}});
        AddPictures({{"smile.an", 24, 24, {kYellow, kGreen}}}, "Expressions\\Test\\");
        Ctl2D::SetExpressionFinder(this);
    }
    ~CControlTest() override { Ctl2D::SetExpressionFinder(nullptr); }

    /// Logs `name` whenever the list fires.
    template <class... Args>
    void Log(CDelegateList<Args...>& list, const std::string& name) {
        list.Add([this, name](Args...) { m_log += name + " "; });
    }
    /// Logs `name` and the number that the event carries.
    void LogValue(CDelegateList<Ctl2D::CCtlBase*, int>& list, const std::string& name) {
        list.Add([this, name](Ctl2D::CCtlBase*, int value) { m_log += Format("%s%d ", name, value); });
    }
    /// What has been logged since the last call.
    std::string TakeLog() { return std::string(Gbk::Trim(std::exchange(m_log, {}))); }

    std::string m_log;

private:
    std::vector<Ctl2D::InlineElement> FindExpressionCodes(std::string_view text) const override {
        std::vector<Ctl2D::InlineElement> found;
        for (size_t at = text.find("/GO"); at != std::string_view::npos; at = text.find("/GO", at + 3))
            found.push_back({.name = "Test\\smile.an", .position = at, .length = 3, .duration = 200});
        return found;
    }
};
