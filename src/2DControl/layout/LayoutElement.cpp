#include "2DControl/layout/LayoutElement.h"

#include "base/Error.h"
#include "base/Gbk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

namespace Ctl2D {
namespace {

/// Far beyond any real layout; it keeps a damaged one from exhausting the stack.
constexpr int kMaxDepth = 64;
/// Keeps sums of coordinates far from overflowing.
constexpr int32_t kMaxCoordinate = 1 << 20;

thread_local const char* t_pCreator = "ParseChildren";

/// The whole text as a decimal number, with an optional sign and blanks around it.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
    text = Gbk::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return {};
    return value;
}

std::optional<float> ParseReal(std::string_view text) {
    if (text.find_first_not_of("0123456789+-. \t\r\n") != std::string_view::npos) return {};
    return ParseDecimal<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (Gbk::EqualNoCase(Gbk::Trim(text), "true")) return true;
    if (Gbk::EqualNoCase(Gbk::Trim(text), "false")) return false;
    const auto number = ParseReal(text);
    return number ? std::optional(*number != 0) : std::nullopt;
}

}  // namespace

struct LayoutElementBuilder {
    /// Why the element cannot be taken, or nothing.
    static std::optional<std::string> Build(const pugi::xml_node& node, CLayoutElement& element, int depth) {
        if (depth > kMaxDepth) return Format("its elements lie more than %d deep", kMaxDepth);
        element.m_strName = Gbk::FromUtf8(node.name());
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (element.Has(attribute.name())) return "not well-formed";
            element.m_attributes.emplace_back(attribute.name(), Gbk::FromUtf8(attribute.value()));
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) element.m_bStrayContent = true;
            else if (auto refusal = Build(child, element.m_children.emplace_back(), depth + 1)) return refusal;
        }
        return std::nullopt;
    }
};

std::optional<CLayoutElement> CLayoutElement::Parse(std::string_view gbkText, std::string* refusal) {
    const std::string utf8 = Gbk::ToUtf8(gbkText.substr(0, gbkText.find('\0')));
    pugi::xml_document document;
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    std::optional<std::string> why;
    CLayoutElement root;
    if (!document.load_buffer(utf8.data(), utf8.size(), kOptions, pugi::encoding_utf8)) why = "not well-formed";
    else why = LayoutElementBuilder::Build(document.document_element(), root, 0);
    if (!why) return root;
    if (refusal) *refusal = std::move(*why);
    return std::nullopt;
}

const CLayoutElement* CLayoutElement::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &CLayoutElement::m_strName);
    return found == m_children.end() ? nullptr : &*found;
}

const std::string* CLayoutElement::FindValue(std::string_view attribute) const {
    for (const auto& named : m_attributes) {
        if (named.first == attribute) return &named.second;
    }
    return nullptr;
}

template <class T>
std::optional<T> CLayoutElement::Convert(std::string_view attribute, const char* error,
                                         std::optional<T> (*parse)(std::string_view)) const {
    const std::string* text = FindValue(attribute);
    if (!text) return {};
    if (const std::optional<T> value = parse(*text)) return value;
    Fail(error ? Format(error, *text) : Format("xml error at %s=\"%s\"", attribute, *text));
}

std::optional<std::string> CLayoutElement::Text(std::string_view attribute) const {
    const std::string* text = FindValue(attribute);
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<int32_t> CLayoutElement::Int(std::string_view attribute, const char* error) const {
    return Convert(attribute, error, ParseDecimal<int32_t>);
}

std::optional<uint32_t> CLayoutElement::Unsigned(std::string_view attribute, const char* error) const {
    return Convert(attribute, error, ParseDecimal<uint32_t>);
}

std::optional<float> CLayoutElement::Real(std::string_view attribute, const char* error) const {
    return Convert(attribute, error, ParseReal);
}

std::optional<bool> CLayoutElement::Bool(std::string_view attribute, const char* error) const {
    return Convert(attribute, error, ParseBool);
}

std::optional<int32_t> CLayoutElement::TryInt(std::string_view attribute) const {
    return ParseDecimal<int32_t>(Text(attribute).value_or(""));
}

std::optional<uint32_t> CLayoutElement::TryUnsigned(std::string_view attribute) const {
    return ParseDecimal<uint32_t>(Text(attribute).value_or(""));
}

std::optional<uint32_t> CLayoutElement::Color(std::string_view attribute) const {
    const std::string* value = FindValue(attribute);
    if (!value) return {};
    std::string_view text = Gbk::Trim(*value);
    if (Gbk::StartsWithNoCase(text, "0x")) text.remove_prefix(2);
    uint32_t argb = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), argb, 16).ec != std::errc()) return {};
    return argb;
}

std::optional<uint32_t> CLayoutElement::Keyword(std::string_view attribute,
                                                std::initializer_list<KeywordValue> keywords) const {
    const std::string* text = FindValue(attribute);
    for (const KeywordValue& keyword : keywords) {
        if (text && *text == keyword.first) return keyword.second;
    }
    return {};
}

std::optional<Rect> CLayoutElement::ReadRect(std::string_view prefix) const {
    const std::string stem(prefix);
    if (!Has(stem + "x") || !Has(stem + "y")) return {};
    const auto read = [&](const char* name) {
        return std::clamp(TryInt(stem + name).value_or(0), -kMaxCoordinate, kMaxCoordinate);
    };
    return Rect::FromSize(read("x"), read("y"), read("w"), read("h"));
}

std::string CLayoutElement::RequiredText(std::string_view attribute, std::string_view error) const {
    const std::string* text = FindValue(attribute);
    if (!text) Fail(error);
    return *text;
}

void CLayoutElement::Fail(std::string_view text) const {
    ThrowErrorText(Format("Ctl2D::CXMLInterfacePharse::%s", t_pCreator).c_str(), text);
}

CLayoutElement::CCreatorScope::CCreatorScope(const char* creator) : m_pOuter(std::exchange(t_pCreator, creator)) {}

CLayoutElement::CCreatorScope::~CCreatorScope() {
    t_pCreator = m_pOuter;
}

}  // namespace Ctl2D
