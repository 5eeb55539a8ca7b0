/*
 * Feeds layouts to the reader as XML text and checks the values, controls, names and errors that
 * come out. A fault in a layout's structure gives one general text and leaves the cause to the
 * log, while a bad attribute value gives a text that names the attribute. The fixture's helper
 * loads elements into a screen and turns the exception into a string, so that tables can pair a
 * layout with its expected text.
 */
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/effects/AnimationEffect.h"
#include "base/Error.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kParseError =
    "解析xml文件错误！\n请安装IE6.0或以上版本,  或者安装微软XML Parser(MSXML) 3.0的最新版本。";

class LayoutReaderTest : public CUiFixture {
protected:
    // An empty result means that the layout was loaded. Only CQelException is caught; another kind
    // fails the test.
    std::string ErrorOf(std::string_view elements) {
        try {
            LoadScreen(elements);
        } catch (const CQelException& error) {
            return error.what();
        }
        return "";
    }
};

TEST(LayoutElementTest, ConvertsValues) {
    // Numbers may have blanks around them and a plus sign, and a colour is read up to the first
    // character that is not a hex digit. A missing attribute gives nullopt. So do an unreadable
    // colour and an unlisted keyword, which has to match in case: "Left" is not "left".
    const auto element = CLayoutElement::Parse(
        R"(<?xml version="1.0" encoding="UTF-8"?><!-- before the root is fine -->
           <E text="乗&amp;舞" int=" -12 " plus="+7" big="4294967295" real="-0.5" word="TRUE" two="2" zero="0"
              color=" 0xff10A0b0zz" nocolor="red" align="Left"/>)");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->Text("text"), "乗&舞");
    EXPECT_EQ(element->Int("int"), -12);
    EXPECT_EQ(element->Int("plus"), 7);
    EXPECT_EQ(element->Int("absent"), std::nullopt);
    EXPECT_EQ(element->Unsigned("big"), 4294967295u);
    EXPECT_EQ(element->Real("real"), -0.5f);
    EXPECT_EQ(element->Bool("word"), true);
    EXPECT_EQ(element->Bool("two"), true);
    EXPECT_EQ(element->Bool("zero"), false);
    EXPECT_EQ(element->Color("color"), 0xFF10A0B0);
    EXPECT_EQ(element->Color("nocolor"), std::nullopt);
    EXPECT_EQ(element->Keyword("align", {{"left", 0}}), std::nullopt);

    // A number or truth value that is present but does not fit throws instead: 4294967295 is too
    // large for Int, -0.5 is no whole number and -12 is negative.
    EXPECT_THROW(element->Int("big"), CQelException);
    EXPECT_THROW(element->Int("real"), CQelException);
    EXPECT_THROW(element->Unsigned("int"), CQelException);
    EXPECT_THROW(element->Bool("align"), CQelException);
}

TEST_F(LayoutReaderTest, EachMistakeHasItsText) {
    const auto effect = [](const char* element) { return Format("<Effects>%s</Effects>", element); };
    // Includes itself under another case and slash, so the loop is found only if such paths count
    // as the same.
    AddFile("Test\\Loop.xml", R"(<Screen><InterfaceWindow x="0" y="0" w="9" h="9" xmlpath="test/LOOP.xml"/></Screen>)");
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep = "<a>" + deep + "</a>";

    // Nothing at all and unknown elements are accepted. The value "%s%n" has to come back
    // unchanged, which shows that the text is not used as a format.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"<Unheard/><Effects><Unheard/></Effects>", ""},
        {"<Window x='1' y='1' w='9' h='9'>", kParseError},
        {"<Window x='1' x='2' y='1' w='9' h='9'/>", kParseError},
        {"<!-- a comment -->", kParseError},
        {effect("text"), kParseError},
        {deep, kParseError},
        {"<Window y='1' w='9' h='9'/>", kParseError},
        {"<Window x='1' y='1'/>", kParseError},
        {"<InterfaceWindow x='0' y='0' w='9' h='9'/>", kParseError},
        {"<InterfaceWindow x='0' y='0' w='9' h='9' xmlpath='Test\\Loop.xml'/>", kParseError},
        {"<Window x='1' y='1' w='9' h='9' needscrollwhell='%s%n'/>", "xml error at needscrollwhell=\"%s%n\""},
        {effect("<TransForm targetx='1'/>"), "xml error at targety=\"\""},
        {effect("<Scale centerx='a' period='-1'/>"), "xml error at period=\"-1\""},
        {effect("<AlphaBlend end_alpha_rate='nan'/>"), "xml error at end_alpha_rate=\"nan\""},
        {effect("<Circumgyrate startdirectly='yes'/>"), "xml error at startdirectly=\"yes\""},
        {effect("<Animation/>"), "xml error: ani_name must be specified"},
    };
    for (const auto& mistake : cases) EXPECT_EQ(ErrorOf(mistake.first), mistake.second) << mistake.first.substr(0, 90);
    // A refused layout leaves no half-built screen behind.
    EXPECT_FALSE(Ui().HasContent(UiLayer::Screen));

    AddFile("Test\\Part.xml", "<Screen/>");
    CCtlStatic window;
    EXPECT_THROW(Ui().CreateWindowFromXml(window, "Test\\Part.xml"), CQelException);
    EXPECT_THROW(Ui().LoadScreenById(8), CQelException);
}

// The player's text cannot say what is wrong with a layout, so the log does.
TEST_F(LayoutReaderTest, TheLogSaysWhyALayoutIsRefused) {
    const auto nested = [](int depth) {
        std::string elements;
        for (int i = 0; i < depth; ++i) elements = "<a>" + elements + "</a>";
        return elements;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"<Window x='1' y='1' w='9' h='9'>", "Test\\Screen.xml: not well-formed"},
        {"<Window x='1' x='2' y='1' w='9' h='9'/>", "Test\\Screen.xml: not well-formed"},
        {nested(65), "Test\\Screen.xml: its elements lie more than 64 deep"},
    };
    for (const auto& [elements, logged] : cases) {
        // Declared before the logger, whose target writes to it, so that it is destroyed after it.
        std::vector<std::string> texts;
        CLogger logger;
        logger.AddTarget(std::make_unique<CLogCapture>(texts));
        EXPECT_EQ(ErrorOf(elements), kParseError);
        // Before the fatal error that the player sees.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), logged) << elements.substr(0, 90);
        EXPECT_EQ(texts.back(), kParseError);
    }
    std::vector<std::string> texts;
    CLogger logger;
    logger.AddTarget(std::make_unique<CLogCapture>(texts));
    // The limit is exact: 64 levels load and log nothing, 65 are refused.
    EXPECT_EQ(ErrorOf(nested(64)), "");
    EXPECT_EQ(texts, std::vector<std::string>{});
}

TEST_F(LayoutReaderTest, IncludesPrefixTheirNamesAndUseTheirOwnPictures) {
    AddPictures({{"p.an", 10, 10}});
    AddPictures({{"p.an", 30, 30}}, "Stall\\");
    AddFile("Stall\\Stall.xml", R"(<Screen><WinMainEffect name="WinMainEffect" x="500" y="0" w="9" h="9">
        <Window name="Buy" x="1" y="2" background="p.an"><Effects><Scale name="Open"/></Effects></Window>
        <InterfaceWindow name="Inner" x="0" y="0" w="9" h="9" xmlpath="Stall\Inner.xml"/>
        </WinMainEffect></Screen>)");
    AddFile("Stall\\Inner.xml", R"(<Screen><Window name="Ok" x="0" y="0" w="9" h="9"/></Screen>)");
    LoadScreen(R"(<InterfaceWindow name="Shop" x="100" y="100" w="50" h="50" xmlpath="Stall\Stall.xml"/>
                  <Window name="After" x="0" y="0" background="p.an"/>)");

    // Shop at (100, 100) plus Buy at (1, 2) plus half of the 30 by 30 picture from the Stall
    // folder. The included WinMainEffect adds neither its x of 500 nor its name.
    EXPECT_EQ(CentreOf("Shop:Buy"), (Point{116, 117}));
    EXPECT_TRUE(Ui().FindControl("Shop:Inner:Ok"));
    EXPECT_TRUE(Ui().FindEffect("Shop:Open"));
    EXPECT_FALSE(Ui().FindControl("Shop:WinMainEffect"));
    // Ten wide: after the include, pictures are looked up in the screen's own folder again.
    EXPECT_EQ(Control("After").GetWidth(), 10);
}

TEST_F(LayoutReaderTest, ABadTooltipCostsOnlyTheTooltip) {
    AddPictures({{"p.an", 10, 10}});
    AddFile("Tips\\Broken.xml", "<Tip");
    AddFile("Tips\\BadValue.xml", "<Tip x='0' y='0' w='9' h='9'><Label x='0' y='0' w='9' h='9' bold='?'/></Tip>");
    AddFile("Tips\\Own.xml", "<Tip x='0' y='0' w='9' h='9'><Window x='0' y='0' w='9' h='9' tip_xml='Own.xml'/></Tip>");
    // Own.xml names itself as the tooltip of a window inside it and still gives a tooltip, without
    // going round for ever. The other three give none, and the window they belong to is built all
    // the same.
    for (const std::string file : {"Absent.xml", "Broken.xml", "BadValue.xml", "Own.xml"}) {
        LoadScreen(Format("<Window name='w' x='0' y='0' background='p.an' tip_xml='%s'/>", file));
        EXPECT_EQ(Control("w").GetTipWindow() != nullptr, file == "Own.xml") << file;
        EXPECT_EQ(Control("w").GetWidth(), 10) << file;
    }
}

}  // namespace
