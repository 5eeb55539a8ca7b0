#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ctl2D {

/// One element of a layout file, with its attributes as GBK text. Immutable, so any thread may read it.
///
/// Text, Int, Unsigned, Real and Bool give nothing for an absent attribute. A value that does not convert is fatal,
/// with `error` (a literal format that is given the value) or else `xml error at name="value"`.
class CLayoutElement {
public:
    /// The root element of a GBK document, or nothing if it is not well-formed or lies too deep, with the reason in
    /// `refusal` if it is given.
    static std::optional<CLayoutElement> Parse(std::string_view gbkText, std::string* refusal = nullptr);

    const std::string& GetName() const { return m_strName; }
    /// Holds a comment, an instruction or text among its children, which a layout may not.
    bool HasStrayContent() const { return m_bStrayContent; }
    /// The child elements in document order.
    std::span<const CLayoutElement> GetChildren() const { return m_children; }
    /// The first child element of that name, or null.
    const CLayoutElement* FindChild(std::string_view name) const;

    bool Has(std::string_view attribute) const { return FindValue(attribute) != nullptr; }
    std::optional<std::string> Text(std::string_view attribute) const;
    std::optional<int32_t> Int(std::string_view attribute, const char* error = nullptr) const;
    std::optional<uint32_t> Unsigned(std::string_view attribute, const char* error = nullptr) const;
    std::optional<float> Real(std::string_view attribute, const char* error = nullptr) const;
    std::optional<bool> Bool(std::string_view attribute, const char* error = nullptr) const;

    /// Never fatal: nothing if the attribute is absent or does not convert.
    std::optional<int32_t> TryInt(std::string_view attribute) const;
    std::optional<uint32_t> TryUnsigned(std::string_view attribute) const;
    /// Hexadecimal ARGB, read up to the first other character; nothing if absent or without a digit.
    std::optional<uint32_t> Color(std::string_view attribute) const;

    using KeywordValue = std::pair<std::string_view, uint32_t>;
    /// The value listed beside the attribute's exact text; nothing if absent or not listed.
    std::optional<uint32_t> Keyword(std::string_view attribute, std::initializer_list<KeywordValue> keywords) const;

    /// {x, y, x + w, y + h}; nothing without x or y. With a prefix, "label_" say, the attributes that begin with it.
    std::optional<Rect> ReadRect(std::string_view prefix = {}) const;

    /// The text of an attribute whose absence is fatal with `error`.
    std::string RequiredText(std::string_view attribute, std::string_view error) const;
    /// Ends the load with a fatal error in the name of the creator that is running.
    [[noreturn]] void Fail(std::string_view text) const;

    /// Names the creator in this thread's layout errors for as long as it lives.
    class CCreatorScope {
    public:
        explicit CCreatorScope(const char* creator);
        ~CCreatorScope();
        CCreatorScope(const CCreatorScope&) = delete;
        CCreatorScope& operator=(const CCreatorScope&) = delete;

    private:
        const char* m_pOuter;
    };

private:
    friend struct LayoutElementBuilder;

    const std::string* FindValue(std::string_view attribute) const;
    template <class T>
    std::optional<T> Convert(std::string_view attribute, const char* error,
                             std::optional<T> (*parse)(std::string_view)) const;

    std::string m_strName;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::vector<CLayoutElement> m_children;
    bool m_bStrayContent = false;
};

}  // namespace Ctl2D
