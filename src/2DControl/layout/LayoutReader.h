#pragma once

#include "2DControl/layout/LayoutElement.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ctl2D {

class CCtlBase;
class CCtlEffect;

/// What the reader has already worked out when it asks for a control.
struct ElementArgs {
    const CLayoutElement& element;
    Rect rect;         ///< From x, y, w and h.
    std::string name;  ///< With the prefix of the includes around it. The reader sets it too, after the creator.
};

/// How one element name becomes a control.
struct ElementKind {
    /// Names the creator in error reports: "CreateButton".
    const char* creator = "";
    /// Reads the element's own attributes and makes the control, without a parent; null fails the load. The reader
    /// then names it, gives it its tooltip, attaches it and registers it.
    std::function<std::unique_ptr<CCtlBase>(const ElementArgs&)> create;
    bool takesTip = true;    ///< Reads "tip_xml".
    bool container = false;  ///< The child elements are controls and effects, which the reader builds inside it.
    /// Runs once the children are built.
    std::function<void(CCtlBase&)> finish = {};
};

/// Where the reader leaves what it has built, by name.
class INameRegistry {
public:
    virtual void RegisterControl(std::string_view name, CCtlBase& control) = 0;
    virtual void RegisterEffect(std::string_view name, CCtlEffect& effect) = 0;

protected:
    ~INameRegistry() = default;
};

/// Turns layout files into controls. Files are opened through the calling thread's resource pack and pictures are
/// looked up in the current UI folder. One load at a time; the UI manager sees to that.
///
/// The loads give false for a file that is absent, malformed or of the wrong root and for a control that cannot be
/// made; a bad attribute is a fatal error with a text of its own. What was built until then stays in the window.
class CXMLInterfacePharse {
public:
    explicit CXMLInterfacePharse(INameRegistry& names) : m_names(names) {}

    /// Elements without a kind are skipped. "InterfaceWindow" is made like "Window", and "Tip" makes the root of a
    /// tooltip file, which must be an ITip.
    void RegisterElement(std::string_view element, ElementKind kind);

    /// A file rooted at "Screen". The window takes the root's name and background and fills the screen.
    bool LoadScreen(CCtlBase& root, std::string_view path);
    /// A file rooted at "Window", whose children go into `window`.
    bool LoadWindow(CCtlBase& window, std::string_view path);

private:
    class CFileScope;

    bool ReadScreenRoot(const CLayoutElement& element, CCtlBase& root) const;
    bool ParseChildren(const CLayoutElement& element, CCtlBase& parent);
    bool ParseElement(const CLayoutElement& element, CCtlBase& parent);
    std::unique_ptr<CCtlBase> CreateControl(const CLayoutElement& element, const ElementKind& kind);
    bool CreateInterfaceWindow(const CLayoutElement& element, CCtlBase& parent);
    bool CreateEffects(const CLayoutElement& element, CCtlBase& target);
    std::string ReadName(const CLayoutElement& element) const;
    std::unique_ptr<CCtlBase> ReadTip(const CLayoutElement& element);
    std::unique_ptr<CCtlBase> LoadTip(std::string_view file);
    std::unique_ptr<CCtlBase> CreateTip(const CLayoutElement& element);
    const ElementKind* FindKind(std::string_view element) const;
    bool MayOpen(std::string_view path) const;

    INameRegistry& m_names;
    std::map<std::string, ElementKind, std::less<>> m_kinds;
    std::string m_strPrefix;
    std::vector<std::string> m_openFiles;  ///< The includes and tooltips being read, outermost first.
};

}  // namespace Ctl2D
