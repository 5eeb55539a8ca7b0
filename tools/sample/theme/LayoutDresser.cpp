/*
 * Works on one pugixml tree in place: parse it, splice in the fragment files, dress each element
 * from the root down, then serialise and convert to GBK. Fragments go first, so that the controls
 * they bring are dressed like the rest. Dressing removes the theme-only attributes, picks a
 * drawing routine by element name and ends in Give, which writes a picture's name into the element
 * and hands its Look to the shared picture folder. Painting is not done here. Names already in the
 * layout are kept, and the picture is then listed under that name.
 */
#include "sample/theme/LayoutDresser.h"

#include <pugixml.hpp>
#include <sstream>

#include "base/Cipher.h"
#include "base/Gbk.h"
#include "sample/theme/PictureList.h"

namespace {

using Element = pugi::xml_node;

constexpr int kDefaultRowHeight = 20;
constexpr int kDefaultScrollWidth = 20;

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// An attribute that is present but empty counts as set and is left alone.
void SetDefault(Element element, const char* attribute, const std::string& value) {
    if (!element.attribute(attribute)) element.append_attribute(attribute) = value.c_str();
}

Element ChildOrNew(Element parent, const char* name) {
    return parent.child(name) ? parent.child(name) : parent.append_child(name);
}

/// Reads an attribute that is meant for the theme only, and removes it.
std::string Take(Element element, const char* attribute, const char* fallback = "") {
    // The copy must be made before the removal, which would leave a pointer into the attribute
    // dangling.
    std::string value = element.attribute(attribute).as_string(fallback);
    element.remove_attribute(attribute);
    return value;
}

// A source with no element at all fails here too, so after this call document_element() is a real
// node. For a fragment, the offset counts bytes after the placeholders were filled in.
void Parse(pugi::xml_document& document, const std::string& source) {
    if (const auto result = document.load_string(source.c_str()); !result) {
        ThrowError("DressLayout", "%s at byte %d", result.description(), result.offset);
    }
}

/// Puts each named element inside a Fragment element in the place of the fragment's element of that name.
void ReplaceNamed(Element fragment, Element place) {
    for (const Element replacement : place.children()) {
        const char* name = replacement.attribute("name").value();
        // An empty name matches nothing, so a child of the Fragment element that has no name ends
        // in the error below and does not replace some unnamed element.
        const Element replaced = fragment.find_node(
            [name](Element node) { return *name && std::string_view(node.attribute("name").value()) == name; });
        if (!replaced) ThrowError("DressLayout", "the fragment %s has no %s", place.attribute("file").value(), name);
        replaced.parent().insert_copy_before(replacement, replaced);
        replaced.parent().remove_child(replaced);
    }
}

/// Replaces each Fragment element by the content of the file that it names, moved by its x and y.
void ExpandFragments(Element root, const std::filesystem::path& fragments) {
    // Each round searches again from the root, so Fragment elements that an inserted file contains
    // are expanded as well.
    while (const Element place = root.select_node(".//Fragment").node()) {
        std::string source = ReadSourceFile(fragments / place.attribute("file").value());
        // {} stands for the place's number, {key} for the value of the place's attribute key.
        for (const pugi::xml_attribute attribute : place.attributes()) {
            const std::string_view name = attribute.name();
            // With number="3" and side="left", "{}" becomes "3" and "{side}" becomes "left";
            // "{number}" is not a placeholder.
            const std::string key = name == "number" ? "{}" : "{" + std::string(name) + "}";
            const std::string_view value = attribute.value();
            // Stepping past the inserted value keeps a value that contains its own key from being
            // replaced forever.
            for (size_t at = 0; (at = source.find(key, at)) != std::string::npos; at += value.size())
                source.replace(at, key.size(), value);
        }
        pugi::xml_document fragment;
        Parse(fragment, source);
        // This comes before the move below, so replacements give their x and y in the fragment's
        // own coordinates and are shifted with the rest. A child that lacks x or y is not moved on
        // that axis, since pugixml ignores assignment to a missing attribute.
        ReplaceNamed(fragment.document_element(), place);
        for (const Element child : fragment.document_element().children()) {
            const Element copy = place.parent().insert_copy_before(child, place);
            for (const char* axis : {"x", "y"})
                copy.attribute(axis) = copy.attribute(axis).as_int() + place.attribute(axis).as_int();
        }
        place.parent().remove_child(place);
    }
}

class CLayoutDresser {
public:
    CLayoutDresser(std::string folder, CPictureFolder& pictures)
        : m_strFolder(std::move(folder)), m_pictures(pictures) {}

    // Takes the theme's attributes off the element, dresses it by its kind, then does the same for
    // its children. A kind with no routine of its own gets a picture only if it has a look or
    // already names a background.
    void Dress(Element element) {
        const std::string_view kind = element.name();
        Look look{Take(element, "look"),
                  {element.attribute("w").as_int(), element.attribute("h").as_int()},
                  Take(element, "caption")};
        look.frames = LeadingInt(Take(element, "frames", "1"));
        look.angle = LeadingFloat(Take(element, "angle"));
        if (kind == "Screen") look.size = {kScreenWidth, kScreenHeight};

        if (IsAnyOf(kind, {"Button", "ComboButton"})) DressButton(element, Or(look, "button"));
        else if (kind == "CheckBox") DressButton(element, Or(look, "check"));
        else if (kind == "EditBox") DressEditBox(element, Or(look, "inset"));
        else if (IsAnyOf(kind, {"ReportList", "TextList"})) DressList(element, Or(look, "inset"));
        else if (kind == "ComboBox") DressComboBox(element, Or(look, "combo"));
        else if (IsAnyOf(kind, {"ScrollBarV", "ScrollBarH"})) DressScrollBar(element, look.size, kind == "ScrollBarV");
        else if (kind == "Slider") DressSlider(element, Or(look, "bar:pink"));
        else if (kind == "ProgressBar") DressProgressBar(element, Or(look, "bar"));
        else if (kind == "NumLabel") DressNumber(element, Or(look, "digits"));
        else if (!look.style.empty() || element.attribute("background")) Give(element, "background", Or(look, "panel"));

        if (IsAnyOf(kind, {"Label", "Label2", "Button", "ComboButton", "CheckBox", "EditBox", "ComboBox", "Column"})) {
            SetDefault(element, "color", "ffffffff");
        }
        // Parts that were just added, such as Handle or ButtonUL, are visited too. They carry no w
        // and h, so their size is 0 and Give passes over them.
        for (const Element child : element.children()) Dress(child);
    }

private:
    static Look Or(Look look, const char* style) {
        if (look.style.empty()) look.style = style;
        return look;
    }

    /// Draws the picture that the attribute names, or names one after the look, so that like controls share it.
    void Give(Element element, const char* attribute, const Look& look) {
        // The style "none" is how a layout asks for no picture; a control without a usable size
        // gets none either. In both cases the attribute is left as it was.
        if (look.style == "none" || look.size.width <= 0 || look.size.height <= 0) return;
        const std::string details =
            Format("%s %s %d %d %f", look.style, look.caption, look.state, look.frames, look.angle);
        // Size and base style are readable in the name and the checksum covers the rest: a
        // "bar:violet" of 10 by 24 becomes "bar_10x24_", eight hex digits and ".an". Anything new
        // in Look that changes the drawing must also go into the details, or different pictures
        // would share a name.
        SetDefault(element, attribute,
                   Format("%s_%dx%d_%08x.an", Gbk::Split(look.style, ':')[0], look.size.width, look.size.height,
                          Crc32Buffer(AsBytes(details))));
        m_pictures.Add(m_strFolder + Gbk::FromUtf8(element.attribute(attribute).value()), look);
    }

    void DressButton(Element button, Look look) {
        // A disabled control shows its gray picture whether it is checked or not, so one that the game keeps checked
        // while it is disabled asks for a gray picture drawn pushed.
        const bool grayPushed = Take(button, "gray") == "pushed";
        // Read before the loop, because the first Give adds bgnormal itself. A button that names
        // bgnormal gets pictures only for the states it lists; any other gets all four.
        const bool named = button.attribute("bgnormal");
        // The order must match ButtonState, as the state is stepped by one per attribute.
        for (const char* attribute : {"bgnormal", "bghover", "bgpushed", "bggray"}) {
            if (!named || button.attribute(attribute))
                Give(button, attribute, grayPushed && look.state == ButtonState::Gray ? PushedInGray(look) : look);
            look.state = static_cast<ButtonState>(static_cast<int>(look.state) + 1);
        }
    }

    // Paint replaces the tint in the Gray state and draws only the Pushed state as on, so this
    // asks for Pushed with a gray tint: "check:pink" becomes "check:gray".
    static Look PushedInGray(Look look) {
        look.style = std::string(Gbk::Split(look.style, ':')[0]) + ":gray";
        look.state = ButtonState::Pushed;
        return look;
    }

    /// Text is drawn at a box's top edge, so a box of one line is trimmed to that line, about its middle.
    void DressEditBox(Element box, Look look) {
        constexpr int kLineHeight = 18;
        // A height of 24 leaves 6 spare, so y grows by 3 and h becomes 18. From 36 up there is
        // room for two lines and the box stays as it is.
        if (const int spare = look.size.height - kLineHeight; spare > 0 && spare < kLineHeight) {
            box.attribute("y") = box.attribute("y").as_int() + spare / 2;
            box.attribute("h") = look.size.height = kLineHeight;
        }
        Give(box, "background", look);
    }

    void DressList(Element list, const Look& look) {
        Give(list, "background", look);
        const int barWidth = list.attribute("scrollwidth").as_int(kDefaultScrollWidth);
        if (list.name() != std::string_view("TextList")) {
            // The strip stops where the scroll bar begins: a list 200 wide with the default bar
            // gets one of 180 by 20.
            Give(list, "hoverpic",
                 {"highlight", {look.size.width - barWidth, list.attribute("height").as_int(kDefaultRowHeight)}});
        }
        // Only a ScrollBar that the layout wrote without children is filled in. With the default
        // width of 20, the handle is 14 clamped to 10 wide.
        if (const Element bar = list.child("ScrollBar"); bar && !bar.first_child()) {
            SetDefault(bar, "need2bt", "0");
            Give(ChildOrNew(bar, "Handle"), "background", {"bar:violet", {std::clamp(barWidth - 6, 4, 10), 24}});
        }
    }

    void DressComboBox(Element box, const Look& look) {
        Give(box, "background", look);
        const Element list = ChildOrNew(box, "ListBox");
        SetDefault(list, "w", std::to_string(look.size.width));
        SetDefault(list, "h", "104");
        // The size is read back from the attributes because the layout's own w and h win over the
        // defaults above.
        DressList(list, {"bubble", {list.attribute("w").as_int(), list.attribute("h").as_int()}});
    }

    void DressScrollBar(Element bar, Size size, bool vertical) {
        Give(bar, "background", {"inset", size});
        // A bar with any child keeps the layout's parts, and none are added.
        if (bar.first_child()) return;
        const int side = vertical ? size.width : size.height;
        for (const int end : {0, 1}) {
            Look arrow{"button", {side, side}, Gbk::ToUtf8("▲")};
            // The whole button is turned, arrow included: 0 and 180 degrees point up and down, 270
            // and 450 left and right.
            arrow.angle = (vertical ? 0 : 270) + end * 180;
            DressButton(bar.append_child(end ? "ButtonDR" : "ButtonUL"), arrow);
        }
        Give(bar.append_child("Handle"), "background",
             {"bar:violet", vertical ? Size{side - 4, 24} : Size{24, side - 4}});
    }

    void DressSlider(Element slider, Look handle) {
        Give(slider, "background", {"inset", handle.size});
        // The track above needs the full size, so the handle is narrowed only afterwards.
        handle.size.width = 12;
        Give(slider.first_child() ? slider.first_child() : slider.append_child("Handle"), "background", handle);
    }

    void DressProgressBar(Element bar, const Look& look) {
        Give(bar, "backname", {"highlight:white", look.size});
        Give(bar, "forename", look);
    }

    void DressNumber(Element label, Look look) {
        // The picture is one digit wide: w 100, number 4 and alt 2 give 100 / 4 - 2 = 23. A
        // missing number counts as 1, which also avoids dividing by zero.
        const int digits = std::max(1, label.attribute("number").as_int());
        look.size.width = look.size.width / digits - label.attribute("alt").as_int();
        Give(label, "diginame", look);
        SetDefault(label, "labelnum", "0");
    }

    std::string m_strFolder;
    CPictureFolder& m_pictures;
};

}  // namespace

std::string DressLayout(const std::string& source, const std::string& folder, PictureFolders& folders,
                        const std::filesystem::path& fragments) {
    pugi::xml_document document;
    Parse(document, source);
    const Element root = document.document_element();
    ExpandFragments(root, fragments);
    // Names the folder whose list receives the pictures, so that layouts can share one; the
    // picture names still start with this layout's own folder.
    const std::string listedIn = Gbk::FromUtf8(Take(root, "pictures"));
    CLayoutDresser(folder, folders[listedIn.empty() ? folder : listedIn]).Dress(root);

    std::ostringstream text;
    // The declaration is written by hand because pugixml saves UTF-8 here, and the text becomes
    // GBK only in the last step.
    text << "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n";
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return Gbk::FromUtf8(text.str());
}
