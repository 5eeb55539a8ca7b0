/*
 * Creates scroll bars, sliders, lists and combo boxes from layout elements. Each creator reads the
 * attributes into a new control, reads nested elements such as bars and columns with the shared
 * helpers, and runs the control's Create. A null result means that a step of this failed, while a
 * missing required attribute goes through Fail or RequiredText. RegisterListElements ties the
 * creators to their element names.
 */
#include "2DControl/controls/CtlComboBox.h"
#include "2DControl/controls/CtlTextList.h"
#include "2DControl/controls/ElementReading.h"

namespace Ctl2D {
namespace {

constexpr int kDefaultRowHeight = 20;
constexpr int kDefaultScrollWidth = 20;
constexpr int kRowMargin = 2;
constexpr int kComboSampleEntries = 10;

ScrollBarParts ReadScrollBarParts(const CLayoutElement& element) {
    ScrollBarParts parts{.background = ReadText(element, "background")};
    // Children are matched by name and in any order; others are passed over, and of two with the
    // same name the later wins.
    for (const CLayoutElement& child : element.GetChildren()) {
        if (child.GetName() == "ButtonUL") parts.upLeft = ReadButtonPictures(child);
        else if (child.GetName() == "ButtonDR") parts.downRight = ReadButtonPictures(child);
        else if (child.GetName() == "Handle")
            parts.handle = child.RequiredText("background", "xml error: background must be specified");
    }
    return parts;
}

template <class Bar>
ControlPtr CreateScrollBar(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    auto bar = std::make_unique<Bar>();
    // Read into a variable first because C++ leaves the order of a call's arguments open, and
    // maxrange has to be checked before minrange.
    const int max = element.Int("maxrange").value_or(0);
    bar->SetRange(element.Int("minrange").value_or(0), max);
    bar->SetPageSize(element.Int("pagesize").value_or(1));
    if (std::is_same_v<Bar, CCtlScrollBarV>) element.Bool("need2bt");  // Checked only; it counts in a list.
    return Created(std::move(bar), ReadScrollBarParts(element), args.rect);
}

ControlPtr CreateSlider(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    auto slider = std::make_unique<CCtlSlider>();
    slider->SetPageSize(element.Int("step").value_or(1));
    const auto max = element.Int("maxrange");
    const auto min = element.Int("minrange");
    // Without maxrange the slider keeps its own range, and minrange is checked but not used.
    if (max) slider->SetRange(min.value_or(0), *max);
    const auto children = element.GetChildren();
    // The first child gives the handle picture whatever its name; with no children the picture
    // name is empty.
    const std::string handle = children.empty() ? "" : ReadText(children.front(), "background");
    return Created(std::move(slider), ReadText(element, "background"), handle, args.rect);
}

ScrollBarParts ReadListBarParts(const CLayoutElement& bar) {
    ScrollBarParts parts = ReadScrollBarParts(bar);
    // Presence alone counts: need2bt with any value turns the gap off.
    parts.arrowGap = !bar.Has("need2bt");
    return parts;
}

std::optional<CCtlReportList::Bar> ReadReportBar(const CLayoutElement& list) {
    constexpr const char* kError = "xml error at offset=\"%s\"";
    const CLayoutElement* bar = list.FindChild("ScrollBar");
    if (!bar) return {};
    // Both insets are read before the bar's pictures, so a bad offset is reported ahead of a
    // missing picture.
    const int topInset = ReadOffset(*bar, "offsetUL", kError);
    const int bottomInset = ReadOffset(*bar, "offsetDR", kError);
    return CCtlReportList::Bar{ReadListBarParts(*bar), topInset, bottomInset};
}

/// `font` has the defaults, and is left as the column's.
ListColumn ReadColumn(const CLayoutElement& element, FontSpec& font) {
    const auto width = ReadSize(element, "width");
    // width is dereferenced below, so this relies on Fail not returning.
    if (!width) element.Fail("xml error at width must be specified");
    font.face = element.Text("font").value_or(font.face);
    font.height = ReadSize(element, "fontheight").value_or(font.height);
    font.weight = element.Bool("bold").value_or(false) ? FontSpec::kBold : FontSpec::kNormal;
    font.italic = element.Bool("italic").value_or(false);
    return {font.Resolve(), element.Color("color").value_or(kBlack), *width};
}

bool ReadColumns(const CLayoutElement& listElement, CCtlListCtrl& list) {
    const CLayoutElement* element = listElement.FindChild("Columns");
    if (!element) return true;
    const auto count = element->Unsigned("count");
    if (!count) element->Fail("xml error at count must be specified");
    const auto children = element->GetChildren();
    // Compared before the vector is made, so count cannot ask for more columns than there are
    // children.
    if (children.size() < *count) return false;

    std::vector<ListColumn> columns(*count);
    FontSpec font;
    // The first child of another name ends the loop; the columns from there on keep their default
    // values.
    for (size_t i = 0; i < columns.size() && children[i].GetName() == "Column"; ++i) {
        // A report list's column takes its font height from the one before.
        font = list.GetType() == CtlType::ReportList ? FontSpec{.face = "", .height = font.height} : FontSpec{};
        // ReadColumn changes font, which carries the height on: with heights 16, none and 12 a
        // report list's columns get 16, 16 and 12.
        columns[i] = ReadColumn(children[i], font);
    }
    list.DefineColumns(std::move(columns));
    // font is now that of the last column read, or a plain FontSpec if there was none.
    list.SetDefaultFont(font);
    return true;
}

bool ReadList(const ElementArgs& args, CCtlListCtrl& list) {
    const CLayoutElement& element = args.element;
    list.SetRowHeight(ReadSize(element, "height").value_or(kDefaultRowHeight));
    const int scrollWidth = ReadSize(element, "scrollwidth").value_or(kDefaultScrollWidth);
    // The size may be the picture's.
    if (!list.SetPicture(ReadText(element, "background"), args.rect)) return false;
    // Needs the width and height that SetPicture has just settled. A list of 200 by 100 with a
    // scroll width of 20 gets {0, 2, 180, 98}.
    list.SetContentRect({0, kRowMargin, list.GetWidth() - scrollWidth, list.GetHeight() - kRowMargin});
    return ReadColumns(element, list);
}

ControlPtr CreateReportList(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    auto list = std::make_unique<CCtlReportList>();
    if (const auto picture = element.Text("hoverpic")) list->SetHoverPicture(*picture);
    list->SetAlign(ReadAlign(element).value_or(TextFlags::Center));
    list->SetVAlign(ReadVAlign(element).value_or(TextFlags::VCenter));
    list->SetHoverSelect(element.Bool("hoverlight").value_or(false));
    // A false here comes from the picture or from fewer children than the column count, and the
    // new list is dropped.
    if (!ReadList(args, *list)) return nullptr;
    return Created(std::move(list), ReadText(element, "background"), args.rect, ReadReportBar(element));
}

ControlPtr CreateTextList(const ElementArgs& args) {
    auto list = std::make_unique<CCtlTextList>();
    if (!ReadList(args, *list)) return nullptr;
    const CLayoutElement* bar = args.element.FindChild("ScrollBar");
    // A text list without a ScrollBar element is still created, with empty bar parts.
    return Created(std::move(list), ReadText(args.element, "background"), args.rect,
                   bar ? ReadListBarParts(*bar) : ScrollBarParts{});
}

ControlPtr CreateComboBox(const ElementArgs& args) {
    const CLayoutElement& element = args.element;
    auto combo = std::make_unique<CCtlComboBox>();
    ReadCaption(element, *combo);
    ReadFontStyle(element, *combo);
    element.Bool("hoverlight");  // Checked only: it is on anyway.

    const CLayoutElement* list = element.FindChild("ListBox");
    if (!list) element.Fail("xml error: ListBox must be specified");
    const CCtlComboBox::ListBox listBox{.background = ReadText(*list, "background"),
                                        .size = {ReadOffset(*list, "w"), ReadOffset(*list, "h")},
                                        .rowHeight = ReadSize(*list, "height").value_or(kDefaultRowHeight),
                                        .hoverPicture = ReadText(*list, "hoverpic"),
                                        .bar = ReadReportBar(*list)};
    // Created is not used here since the entries are added between Create and the return.
    if (!combo->Create(ReadText(element, "background"), args.rect, listBox)) return nullptr;
    for (int i = 0; i < kComboSampleEntries; ++i) combo->AddString(Format("Test_%d", i));
    return combo;
}

}  // namespace

// A list's own bar is a ScrollBar child, which the list's creator reads itself, so that name is
// not registered here.
void RegisterListElements(CXMLInterfacePharse& reader) {
    reader.RegisterElement("ScrollBarV", {"CreateScrollBarV", CreateScrollBar<CCtlScrollBarV>});
    reader.RegisterElement("ScrollBarH", {"CreateScrollBarH", CreateScrollBar<CCtlScrollBarH>});
    reader.RegisterElement("Slider", {"CreateSlider", CreateSlider});
    reader.RegisterElement("ReportList", {"CreateReportList", CreateReportList});
    reader.RegisterElement("TextList", {"CreateTextList", CreateTextList});
    reader.RegisterElement("ComboBox", {"CreateComboBox", CreateComboBox});
}

}  // namespace Ctl2D
