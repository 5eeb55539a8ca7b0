/*
 * Builds controls from layout elements. Each creator reads the attributes of one element, sets up
 * a new control and hands it to Created together with the arguments for its Create. A required
 * attribute that is missing goes to Fail or RequiredText with a message, while a bad tab id makes
 * the creator return null. Settings go on before Created, so Create already finds them; the note
 * view is the exception, since its board is filled after Create. RegisterControlElements ties the
 * element names to the creators.
 */
#include "2DControl/controls/ControlElements.h"

#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlMovie.h"
#include "2DControl/controls/CtlNoteView.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlTab.h"
#include "2DControl/controls/CtlTip.h"
#include "2DControl/controls/CtlWebBrowse.h"
#include "2DControl/controls/ElementReading.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {
namespace {

// The message that the number label and the note view pass to the number readers. The other
// creators leave that argument out and get the default of the reader they call.
constexpr const char* kTypeError = "type error";

// For a control that needs only a background and a rectangle. It reads no other attribute, so a
// type with settings of its own needs its own creator.
template <class Window>
ControlPtr CreatePlain(const ElementArgs& args) {
    return Created(std::make_unique<Window>(), ReadText(args.element, "background"), args.rect);
}

ControlPtr CreateStatic(const ElementArgs& args) {
    auto window = std::make_unique<CCtlStatic>();
    // Off unless the layout turns it on. CollectScrollBars tests the same flag later.
    window->SetWheelGroup(args.element.Bool("needscrollwhell").value_or(false));
    return Created(std::move(window), ReadText(args.element, "background"), args.rect);
}

// The finish step of Window, which WinMainEffect goes without although it shares the creator. The
// cast is unchecked, so register this only with a creator that makes a CCtlStatic.
void CollectScrollBars(CCtlBase& control) {
    auto& window = static_cast<CCtlStatic&>(control);
    if (window.IsWheelGroup()) window.CollectScrollBars();
}

// The picture name is always empty, so a background attribute on a Tab has no effect here.
ControlPtr CreateTab(const ElementArgs& args) {
    return Created(std::make_unique<CCtlTab>(), "", args.rect);
}

ControlPtr CreateMovie(const ElementArgs& args) {
    // The movie name must be there; the background is optional.
    const std::string movie = args.element.RequiredText("moviename", "xml error at moviename must exist");
    return Created(std::make_unique<CCtlMovie>(), ReadText(args.element, "background"), movie, args.rect);
}

ControlPtr CreateWebBrowse(const ElementArgs& args) {
    const std::string url = args.element.RequiredText("url", "xml error at url must exist");
    return Created(std::make_unique<CCtlWebBrowse>(), url, args.rect);
}

ControlPtr CreateNumLabel(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    auto label = std::make_unique<CCtlNumLabel>();
    label->SetHideZero(element.Bool("hidezero").value_or(false));
    const auto digits = ReadSize(element, "number", kTypeError);
    // Both checks count on Fail not returning, because digits and value are dereferenced below
    // without another test.
    if (!digits) element.Fail("xml error at number must exist");
    label->SetDigitSpacing(ReadOffset(element, "alt", kTypeError));
    const auto value = element.Int("labelnum");
    if (!value) element.Fail("xml error at labelnum=\"\"");
    const std::string picture = element.RequiredText("diginame", "xml error at diginame must exist");
    return Created(std::move(label), args.rect, *value, picture, static_cast<uint16_t>(*digits));
}

/// Nothing uses the tab order, but it must be a number.
bool HasSoundTabId(const CLayoutElement& element) {
    // An absent attribute passes. One that is present but no number gives false, and the creators
    // then return null instead of a control.
    return !element.Has("tabid") || element.TryInt("tabid");
}

/// What follows the pictures in a button and a combo button.
bool ReadButton(const CLayoutElement& element, CCtlLabel& button) {
    // Tested before anything is set, since on false the callers drop the button.
    if (!HasSoundTabId(element)) return false;
    button.SetAlign(ReadAlign(element).value_or(TextFlags::Center));
    ReadCaption(element, button);
    ReadFontStyle(element, button);
    element.Bool("defaultbutton");  // Checked only: a layout cannot take the Enter key from the chat.
    button.SetValue(ReadText(element, "value"));
    return true;
}

ControlPtr CreateButton(const ElementArgs& args) {
    auto button = std::make_unique<CCtlButton>();
    const ButtonPictures pictures = ReadButtonPictures(args.element);
    // The pictures are read before ReadButton runs, so a fault in them is met first. On null the
    // half-configured button is destroyed with its unique_ptr.
    return ReadButton(args.element, *button) ? Created(std::move(button), pictures, args.rect) : nullptr;
}

ControlPtr CreateComboButton(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    const auto count = ReadSize(element, "combonum");
    // The number of entries has no default, so a combo button without it is refused before its
    // pictures are read.
    if (!count) element.Fail("xml error at combonum must exist");
    const int spacing = ReadOffset(element, "interval");
    const ButtonPictures pictures = ReadButtonPictures(element);

    auto combo = std::make_unique<CCtlComboButton>();
    // Named here, ahead of Created, so that the name is already set while Create runs.
    combo->SetName(args.name);
    return ReadButton(element, *combo) ? Created(std::move(combo), pictures, args.rect, *count, spacing) : nullptr;
}

// Reads much the same attributes as ReadButton but stands apart from it: the tab id is tested
// after the caption, and defaultbutton is not looked at. A change to the shared attributes has to
// be made in both.
ControlPtr Create3StateButton(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    auto box = std::make_unique<CCtl3StateButton>();
    const ButtonPictures pictures = ReadButtonPictures(element);
    box->SetAlign(ReadAlign(element).value_or(TextFlags::Center));
    ReadCaption(element, *box);
    if (!HasSoundTabId(element)) return nullptr;
    ReadFontStyle(element, *box);
    box->SetValue(ReadText(element, "value"));
    return Created(std::move(box), pictures, args.rect);
}

/// Gives how often the picture plays.
int32_t ReadLabel(const CLayoutElement& element, CCtlLabel& label) {
    label.SetAlign(ReadAlign(element).value_or(TextFlags::Center));
    label.SetVAlign(ReadVAlign(element).value_or(TextFlags::VCenter));
    ReadCaption(element, label);
    ReadFontStyle(element, label);
    // A label keeps to one line unless the layout says otherwise.
    label.SetSingleLine(element.Bool("singleline").value_or(true));
    label.SetFrameInterval(element.Unsigned("anielapse").value_or(0));
    const auto repeatTimes = element.Unsigned("anirepeattimes", "xml error at anirepeattimes = \"%s\"");
    label.SetValue(ReadText(element, "value"));
    // An absent count, or one too large for int32_t, means endless play: 3 stays 3, but 3000000000
    // becomes kEndless. The range test must come before the cast, which could otherwise give a
    // negative count. A count of 0 is passed on as it is.
    return repeatTimes && *repeatTimes <= INT32_MAX ? static_cast<int32_t>(*repeatTimes) : kEndless;
}

ControlPtr CreateLabel(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    auto label = std::make_unique<CCtlLabel>();
    const int32_t repeatTimes = ReadLabel(element, *label);
    const uint32_t mode = element.TryUnsigned("shadowmode").value_or(0);
    // Only numbers up to Thick are cast to the enum, and a larger one gives no outline. This takes
    // Thick to be the highest kind, so a kind added after it needs this limit moved. An absent or
    // unreadable mode counts as 0.
    const bool known = mode <= static_cast<uint32_t>(OutlineKind::Thick);
    label->SetShadow(known ? static_cast<OutlineKind>(mode) : OutlineKind::None,
                     element.TryUnsigned("shadowcolor").value_or(TextOutline{}.color));
    return Created(std::move(label), ReadText(element, "background"), args.rect, repeatTimes);
}

ControlPtr CreateLabel2(const ElementArgs& args) {
    auto label = std::make_unique<CCtlLabel2>();
    // The repeat count that ReadLabel returns is dropped, and no background is read, so
    // anirepeattimes is parsed but changes nothing for a Label2.
    ReadLabel(args.element, *label);
    return Created(std::move(label), "", args.rect);
}

CNoteBoard::Style ReadNoteStyle(const CLayoutElement& element, std::string_view picture, std::string_view count) {
    CNoteBoard::Style style{.framesEach = element.Int(count, kTypeError).value_or(0)};
    // The layout names the picture without its folder: "a.an" is looked up as "MiniGame\a.an".
    // With no name the frames stay empty.
    if (const auto name = element.Text(picture)) CUIPicMgr::Get().GetPic("MiniGame\\" + *name, &style.frames);
    return style;
}

ControlPtr CreateBeatupNote(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    // Reads an optional real number; `absent` is the value used when the attribute is missing.
    const auto real = [&](std::string_view name, float absent) {
        return element.Real(name, kTypeError).value_or(absent);
    };
    const CCtlBeatupNote::Lines lines{.offsetL = real("offsetL", 0),
                                      .centerLineL = real("CenterLineL", 0),
                                      .offsetR = real("offsetR", 0),
                                      .centerLineR = real("CenterLineR", 0)};
    // The left and right styles come from separate attributes, and neither falls back on the
    // other. Sizes that are not given become 0.
    const CNoteBoard::Setup setup{
        .columnWidth = ReadSize(element, "columnwidth", kTypeError).value_or(0),
        .columnHeight = ReadSize(element, "columnheight", kTypeError).value_or(0),
        .leftStyle = ReadNoteStyle(element, "notestyle", "TexEachAni"),
        .rightStyle = ReadNoteStyle(element, "notestyle_ref", "TexEachAniRef"),
        .frameInterval = element.Unsigned("AniInterval", kTypeError).value_or(kDefaultFrameMs)};

    auto view = std::make_unique<CCtlBeatupNote>();
    // Create is called directly rather than through Created because the board is still to be
    // filled. GetBoard is dereferenced unchecked, so this must stay behind a Create that
    // succeeded.
    if (!view->Create(ReadText(element, "background"), args.rect, lines, setup)) return nullptr;
    CNoteBoard& board = *view->GetBoard();
    // Without a notes file the board starts with no notes loaded from here. Speed and factor are
    // set either way, each being 1 by default.
    if (const auto file = element.Text("notesfile")) board.LoadNotes(*file);
    board.SetSpeed(real("speed", 1));
    board.SetSpeedFactor(real("factor", 1));
    return view;
}

ControlPtr CreateEdit(const ElementArgs& args) {
    // Maps each yes-or-no attribute to its style bit, so a further style needs only a row here.
    constexpr std::pair<std::string_view, uint32_t> kStyles[] = {
        {"ispassword", EditStyle::kPassword},     {"noneime", EditStyle::kNoIme},
        {"alwaysfocus", EditStyle::kAlwaysFocus}, {"lowercase", EditStyle::kLowerCase},
        {"uppercase", EditStyle::kUpperCase},     {"digitcase", EditStyle::kDigitsOnly},
    };
    const CLayoutElement& element = args.element;
    auto edit = std::make_unique<CCtlEdit>();
    edit->SetBold(element.Bool("bold").value_or(false));
    // The bits add up and none excludes another: lowercase and uppercase together set both.
    for (const auto& [attribute, bit] : kStyles) {
        if (element.Bool(attribute).value_or(false)) edit->AddStyle(bit);
    }
    edit->SetTextLimit(element.Int("limittext").value_or(0));
    // Colours are set only when given, so otherwise the edit keeps its own defaults.
    if (const auto color = element.Color("color")) edit->SetTextColor(*color);
    if (const auto color = element.Color("backcolor")) edit->SetBackColor(*color);
    return Created(std::move(edit), ReadText(element, "background"), args.rect);
}

ControlPtr CreateProgressBar(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    const std::string fore = element.RequiredText("forename", "xml error: forename must be specified");
    const std::string back = element.RequiredText("backname", "xml error: backname must be specified");
    auto bar = std::make_unique<CCtlProgressBar>();
    bar->SetStaticText(ReadText(element, "statictext"));
    element.Int("step");  // Checked only: a step would fill the bar by itself.
    // Each end of the range defaults to 0 by itself, so maxrange="100" alone gives 0 to 100.
    const int min = element.Int("minrange").value_or(0);
    bar->SetRange(min, element.Int("maxrange").value_or(0));
    return Created(std::move(bar), fore, back, args.rect);
}

}  // namespace

// Must run on a reader before it meets these elements. The element name is the key, and two names
// may share a creator, as WinMainEffect and Window do. Fields that a row leaves out keep the
// defaults of ElementKind, so a row states takesTip only to turn it off and container only to turn
// it on.
void RegisterControlElements(CXMLInterfacePharse& reader) {
    const std::pair<std::string_view, ElementKind> kinds[] = {
        {"WinMainEffect", {.creator = "CreateStatic", .create = CreateStatic, .container = true}},
        {"Window", {.creator = "CreateStatic", .create = CreateStatic, .container = true, .finish = CollectScrollBars}},
        {"PopMenu", {.creator = "CreatePopMenu", .create = CreatePlain<CCtlPopMenu>, .container = true}},
        {"Tab", {.creator = "CreateTab", .create = CreateTab, .container = true}},
        {"Tip", {.creator = "CreateTip", .create = CreatePlain<CCtlTip>, .takesTip = false}},
        {"Movie", {.creator = "CreateMovie", .create = CreateMovie, .takesTip = false}},
        {"WebBrowse", {.creator = "CreateWebBrowse", .create = CreateWebBrowse, .takesTip = false}},
        {"NumLabel", {"CreateNumLabel", CreateNumLabel}},
        {"Button", {"CreateButton", CreateButton}},
        {"ComboButton", {"CreateComboButton", CreateComboButton}},
        {"CheckBox", {"Create3StateButton", Create3StateButton}},
        {"Label", {"CreateLabel", CreateLabel}},
        {"Label2", {"CreateLabel2", CreateLabel2}},
        {"BeatupWormNoteShow", {.creator = "CreateBeatupNote", .create = CreateBeatupNote, .takesTip = false}},
        {"EditBox", {"CreateEdit", CreateEdit}},
        {"ProgressBar", {"CreateProgressBar", CreateProgressBar}},
    };
    for (const auto& [element, kind] : kinds) reader.RegisterElement(element, kind);
    // The list elements have a registering function of their own and are not in the table above.
    RegisterListElements(reader);
}

}  // namespace Ctl2D
