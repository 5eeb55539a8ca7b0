/*
 * Loads layouts to test the elements themselves: a table of faulty ones, each of which must fail
 * with its own message, and one large layout that holds the controls side by side. The large one
 * is filled with text, operated by mouse and keyboard, and drawn to pictures. It then hides the
 * named controls one after another to prove that each had been visible in the drawing.
 */
#include "2DControl/controls/ChatBubble.h"
#include "2DControl/controls/CtlComboBox.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlTextList.h"
#include "ControlFixture.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

using ElementsTest = CControlTest;

TEST_F(ElementsTest, BadElementsHaveTheirOwnErrors) {
    // The general message that the layout could not be parsed; it names neither element nor
    // attribute.
    const std::string unmade = "解析xml文件错误";
    const struct {
        std::string element, attributes, children, error;
    } cases[] = {
        {"Window", R"(needscrollwhell="maybe")", "", R"(xml error at needscrollwhell="maybe")"},
        {"Movie", "", "", "xml error at moviename must exist"},
        {"WebBrowse", "", "", "xml error at url must exist"},
        {"NumLabel", "", "", "xml error at number must exist"},
        {"NumLabel", R"(number="-1")", "", "type error"},
        {"NumLabel", R"(number="1" labelnum="1")", "", "xml error at diginame must exist"},
        {"NumLabel", R"(number="1" labelnum="1" diginame="unknown.an")", "", unmade},
        {"Button", "", "", "xml error: bgnormal must be specified"},
        {"Button", R"(bgnormal="red.an" tabid="x" bold="x")", "", unmade},
        {"Button", R"(bgnormal="red.an" defaultbutton="%s")", "", R"(xml error at defaultbutton="%s")"},
        {"CheckBox", R"(bgnormal="red.an" tabid="x" fontheight="x")", "", R"(xml error at fontheight="x")"},
        {"ComboButton", R"(combonum="x")", "", R"(xml error at combonum="x")"},
        {"Label", R"(anirepeattimes="-1")", "", R"(xml error at anirepeattimes = "-1")"},
        {"BeatupWormNoteShow", R"(speed="fast")", "", "type error"},
        {"EditBox", R"(limittext="x" ispassword="y")", "", R"(xml error at ispassword="y")"},
        {"ProgressBar", R"(forename="red.an")", "", "xml error: backname must be specified"},
        {"Slider", R"(step="x")", "", R"(xml error at step="x")"},
        {"ScrollBarV", "", "<Handle/>", "xml error: background must be specified"},
        {"ScrollBarH", "", "<ButtonDR/>", "xml error: bgnormal must be specified"},
        {"ReportList", "", R"(<ScrollBar offsetDR="x"/>)", R"(xml error at offset="x")"},
        {"ReportList", "", "<Columns/>", "xml error at count must be specified"},
        {"ReportList", "", R"(<Columns count="2"><Column width="1"/></Columns>)", unmade},
        {"TextList", "", R"(<Columns count="1"><Column/></Columns>)", "xml error at width must be specified"},
        {"ComboBox", "", "", "xml error: ListBox must be specified"},
    };
    // Where two attributes are bad, the message shows which one counts: the edit box complains of
    // ispassword and lets limittext="x" pass, and the check box complains of fontheight, not of
    // tabid. The wording is compared as it is, including the spaces around = for anirepeattimes
    // and the name offset for offsetDR.
    for (const auto& test : cases) {
        // Attributes go in as an argument and not as part of the format, so the "%s" of one case
        // reaches the parser unchanged.
        const std::string xml = Format(R"(<%s x="0" y="0" w="50" h="50" %s>%s</%s>)", test.element, test.attributes,
                                       test.children, test.element);
        try {
            LoadScreen(xml);
            ADD_FAILURE() << "loaded " << xml;
        } catch (const CQelException& error) {
            // Looks for the expected words anywhere in the message, so more text around them does
            // no harm. A failed case does not stop the ones after it.
            EXPECT_TRUE(Gbk::Contains(error.what(), test.error)) << xml << ": " << Gbk::ToUtf8(error.what());
        }
    }
}

/// Leaves gallery.png for a person to look at.
TEST_F(ElementsTest, TheGalleryShowsEveryControl) {
    // The pictures have to be there before the layout that uses them is loaded.
    for (const char* folder : {"Gallery\\", "Bubble2\\"}) m_pictures.LoadPics(folder);
    SelectPack(kUiPack);
    Ui().LoadScreenLayout("Gallery\\Gallery.xml");

    Control("disabled").SetEnabled(false);
    Control<CCtlLabel>("expression").EnableExpressions(true);
    Control<CCtlProgressBar>("progress").SetPos(62);
    Control<CCtlEdit>("password").SetText("secret");
    Control<CCtlEdit>("lines").SetSingleLine(false);
    Control<CCtlEdit>("lines").GetRichText().SetTextSelected("Several lines wrap at words, 中文在任何地方都可以换行。");
    auto& report = Control<CCtlReportList>("report");
    // InsertItem returns the row that SetItemText needs, so the first column is filled by the
    // inner call and the second by the outer.
    for (int i = 0; i < 12; ++i) report.SetItemText(report.InsertItem(Format("玩家%d", i)), 1, Format("Lv %d", i * 3));
    auto& chat = Control<CCtlTextList>("chat");
    chat.EnableExpressions(true);
    chat.AddText("Pinned notice", {}, true);
    chat.SetCellFlag(chat.AddText("A flashing line"), 0, true);
    chat.AddText("A long message with /GO an expression, 还有一些中文，让它换到下一行。");
    auto& bubbles = Ui().GetLayer(UiLayer::Screen)->AddChild(std::make_unique<CChatBubble>());
    bubbles.SetPicFolder("Bubble2\\");
    bubbles.SetTextColor(0xFF3958A7);
    bubbles.SetDepth(Control("progress").GetDepth());
    ASSERT_TRUE(bubbles.Create(Rect::FromSize(600, 490, 171, 111), false));
    for (const char* text : {"这是一条需要两行的消息", "Hello there", "Hi/GO"}) bubbles.Say(text);

    // The edit box is clicked last because the typing and the composition below go to the box with
    // the focus. The menu is opened only after these clicks, since a press outside would close it;
    // the click on the combo box is such a press, and the menu is opened again after that one.
    for (const char* control : {"check", "TabCheck1", "report", "slider", "barH", "barV", "edit"}) Click(control);
    CtlHandle<>(&Control("menu")).SetActive(true);
    Control("button").SetTipText("A tooltip");
    Type("输入 ");
    Compose("zhongwen");
    MoveTo(CentreOf("button"));
    // Ends on a whole second and lets more than one second pass: at 300 ms past a second it waits
    // 1700. That gives the tooltip time, and the picture does not depend on when the test began.
    Wait(2000 - LocalTime().Now() % 1000);
    Draw("gallery");
    Click("combo");
    CtlHandle<>(&Control("menu")).SetActive(true);
    MoveTo(CentreOf("combo") - Point{0, 60});
    Wait(300);
    Draw("gallery-combo");

    // Whatever has a name draws something.
    for (const char* name : {"button", "disabled",   "check", "options", "label", "expression", "number", "progress",
                             "edit",   "password",   "lines", "slider",  "barH",  "barV",       "report", "chat",
                             "combo",  "TabWindow1", "menu",  "movie",   "web",   "worms"}) {
        // Drawn anew in each pass, because the controls hidden before stay hidden. No time is
        // advanced between the two pictures, so a difference comes from the control just hidden.
        // One that drew nothing, or was wholly covered by others, would fail here.
        const Image shown = Draw();
        Control(name).SetVisible(false);
        EXPECT_FALSE(Draw().pixels == shown.pixels) << name;
    }
}

}  // namespace
