#include "2DControl/layout/LayoutReader.h"

#include "2DControl/CtlBase.h"
#include "2DControl/effects/CtlEffect.h"
#include "2DControl/layout/EffectElements.h"
#include "base/Error.h"
#include "base/Gbk.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

#include <algorithm>

namespace Ctl2D {
namespace {

constexpr std::string_view kMainWindow = "WinMainEffect";
/// Also ends a circle of includes whose paths are spelled differently each time round.
constexpr size_t kMaxOpenFiles = 16;

/// The player's error text cannot say what is wrong with a layout, so the log does.
bool Refuse(std::string_view subject, std::string_view reason) {
    LogWarning("Ctl2D::CXMLInterfacePharse", "%s: %s", subject, reason);
    return false;
}

std::optional<CLayoutElement> ReadDocument(std::string_view path, std::string_view rootName) {
    const auto bytes = ReadPackFile(path);
    if (!bytes) return {};
    std::string refusal;
    auto root = CLayoutElement::Parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, &refusal);
    if (root && root->GetName() == rootName) return root;
    Refuse(path, root ? "the root element is not the expected one" : refusal);
    return {};
}

/// What an include takes from a file: a dialog's main window, or else everything.
const CLayoutElement& IncludedContent(const CLayoutElement& screen) {
    for (const CLayoutElement& child : screen.GetChildren()) {
        if (child.GetName() == kMainWindow && child.Text("name") == kMainWindow) return child;
    }
    return screen;
}

}  // namespace

/// While a file is read from inside another. Puts the folder and the prefix back however the reading ends.
class CXMLInterfacePharse::CFileScope {
public:
    CFileScope(CXMLInterfacePharse& reader, std::string_view path)
        : m_reader(reader), m_folder(ExtractDirectory(path)), m_strOuterPrefix(reader.m_strPrefix) {
        reader.m_openFiles.push_back(Gbk::ToLower(path));
    }
    ~CFileScope() {
        m_reader.m_openFiles.pop_back();
        m_reader.m_strPrefix = m_strOuterPrefix;
    }

private:
    CXMLInterfacePharse& m_reader;
    CUIFolderScope m_folder;
    std::string m_strOuterPrefix;
};

void CXMLInterfacePharse::RegisterElement(std::string_view element, ElementKind kind) {
    m_kinds.insert_or_assign(std::string(element), std::move(kind));
}

const ElementKind* CXMLInterfacePharse::FindKind(std::string_view element) const {
    const auto found = m_kinds.find(element);
    return found == m_kinds.end() ? nullptr : &found->second;
}

bool CXMLInterfacePharse::MayOpen(std::string_view path) const {
    const bool open = std::ranges::find(m_openFiles, Gbk::ToLower(path)) != m_openFiles.end();
    return (!open && m_openFiles.size() < kMaxOpenFiles) || Refuse(path, "includes itself");
}

bool CXMLInterfacePharse::LoadScreen(CCtlBase& root, std::string_view path) {
    const auto screen = ReadDocument(path, "Screen");
    return screen && ReadScreenRoot(*screen, root) && ParseChildren(*screen, root);
}

bool CXMLInterfacePharse::LoadWindow(CCtlBase& window, std::string_view path) {
    const auto content = ReadDocument(path, "Window");
    return content && ParseChildren(*content, window);
}

bool CXMLInterfacePharse::ReadScreenRoot(const CLayoutElement& element, CCtlBase& root) const {
    root.SetName(ReadName(element));
    const std::string background = element.Text("background").value_or("");
    if (!root.SetPicture(background, Rect{0, 0, kScreenWidth, kScreenHeight})) return false;
    if (!background.empty()) root.SetBackground(background);
    return true;
}

bool CXMLInterfacePharse::ParseChildren(const CLayoutElement& element, CCtlBase& parent) {
    if (element.HasStrayContent()) return Refuse(element.GetName(), "holds a comment or text");
    return std::ranges::all_of(element.GetChildren(),
                               [&](const CLayoutElement& child) { return ParseElement(child, parent); });
}

bool CXMLInterfacePharse::ParseElement(const CLayoutElement& element, CCtlBase& parent) {
    if (element.GetName() == "Effects") return CreateEffects(element, parent);
    if (element.GetName() == "InterfaceWindow") return CreateInterfaceWindow(element, parent);
    const ElementKind* kind = element.GetName() == "Tip" ? nullptr : FindKind(element.GetName());
    if (!kind) return true;

    auto created = CreateControl(element, *kind);
    if (!created) return false;
    CCtlBase& control = parent.AddChild(std::move(created));
    m_names.RegisterControl(control.GetName(), control);
    if (kind->container && !ParseChildren(element, control)) return false;
    if (kind->finish) kind->finish(control);
    return true;
}

std::unique_ptr<CCtlBase> CXMLInterfacePharse::CreateControl(const CLayoutElement& element, const ElementKind& kind) {
    const CLayoutElement::CCreatorScope scope(kind.creator);
    const std::string name = ReadName(element);
    const auto rect = element.ReadRect();
    auto tip = rect && kind.takesTip ? ReadTip(element) : nullptr;
    auto control = rect ? kind.create({element, *rect, name}) : nullptr;
    if (!control) {
        Refuse(Format("%s \"%s\"", element.GetName(), name), rect ? "cannot be created" : "lacks x or y");
        return nullptr;
    }
    control->SetName(name);
    if (tip) control->SetTipWindow(std::move(tip));
    return control;
}

bool CXMLInterfacePharse::CreateInterfaceWindow(const CLayoutElement& element, CCtlBase& parent) {
    const std::string path = element.Text("xmlpath").value_or("");
    const ElementKind* kind = FindKind("Window");
    const auto screen = kind && MayOpen(path) ? ReadDocument(path, "Screen") : std::nullopt;
    if (!screen) return false;

    const CFileScope scope(*this, path);
    auto created = CreateControl(element, *kind);
    if (!created) return false;
    CCtlBase& window = parent.AddChild(std::move(created));
    m_strPrefix = window.GetName() + ":";
    if (!ParseChildren(IncludedContent(*screen), window)) return false;
    m_names.RegisterControl(window.GetName(), window);
    return true;
}

bool CXMLInterfacePharse::CreateEffects(const CLayoutElement& element, CCtlBase& target) {
    if (element.HasStrayContent()) return Refuse(element.GetName(), "holds a comment or text");
    for (const CLayoutElement& child : element.GetChildren()) {
        CCtlEffect* effect = CreateEffectElement(child, target);
        if (!effect) continue;
        effect->SetName(ReadName(child));
        m_names.RegisterEffect(effect->GetName(), *effect);
    }
    return true;
}

std::string CXMLInterfacePharse::ReadName(const CLayoutElement& element) const {
    const auto name = element.Text("name");
    return name ? m_strPrefix + *name : std::string();
}

std::unique_ptr<CCtlBase> CXMLInterfacePharse::ReadTip(const CLayoutElement& element) {
    const auto file = element.Text("tip_xml");
    try {
        return file ? LoadTip(*file) : nullptr;
    } catch (const CQelException&) {
        return nullptr;  // It has been logged, and a control is of use without its tooltip.
    }
}

std::unique_ptr<CCtlBase> CXMLInterfacePharse::LoadTip(std::string_view file) {
    const std::string path = Format("Tips\\%s", file);
    const auto root = MayOpen(path) ? ReadDocument(path, "Tip") : std::nullopt;
    if (!root) return nullptr;

    const CFileScope scope(*this, path);
    auto tip = CreateTip(*root);
    return tip && ParseChildren(*root, *tip) ? std::move(tip) : nullptr;
}

std::unique_ptr<CCtlBase> CXMLInterfacePharse::CreateTip(const CLayoutElement& element) {
    const ElementKind* kind = FindKind("Tip");
    auto window = kind ? CreateControl(element, *kind) : nullptr;
    auto* tip = dynamic_cast<ITip*>(window.get());
    if (!tip) return nullptr;
    if (const auto labelRect = element.ReadRect("label_")) tip->SetLabelRect(*labelRect);
    tip->SetTranslucent();
    return window;
}

}  // namespace Ctl2D
