/*
 * Lets the player rebind keys: a button picks a binding, and the next known key pressed is stored
 * in m_keys and drawn on its label. Bindings form one flat sequence, cut into rows of
 * LanesPerRow() lanes, and NameOf turns an index into a control name. Bind has to run first, since
 * it connects the picker and the key events.
 */
#include "dialog/options/KeyPage.h"

#include "system/files/Pack.h"

namespace {

/// The keys that can be bound, by scan code, and their pictures' names. The digits are those of the keypad.
const std::map<int, std::string_view> kKeyPictures = {
    {16, "q"},    {17, "w"},     {18, "e"},      {19, "r"},        {20, "t"},        {21, "y"},     {22, "u"},
    {23, "i"},    {24, "o"},     {25, "p"},      {26, "lbracket"}, {27, "rbracket"}, {30, "a"},     {31, "s"},
    {32, "d"},    {33, "f"},     {34, "g"},      {35, "h"},        {36, "j"},        {37, "k"},     {38, "l"},
    {39, "sem"},  {40, "apo"},   {44, "z"},      {45, "x"},        {46, "c"},        {47, "v"},     {48, "b"},
    {49, "n"},    {50, "m"},     {51, "comma"},  {52, "period"},   {53, "slash"},    {57, "space"}, {71, "7"},
    {72, "8"},    {73, "9"},     {75, "4"},      {76, "5"},        {77, "6"},        {79, "1"},     {80, "2"},
    {81, "3"},    {82, "0"},     {199, "home"},  {200, "up"},      {201, "PageU"},   {203, "left"}, {205, "right"},
    {207, "end"}, {208, "down"}, {209, "PageD"}, {210, "Insert"},  {211, "Delete"}};

}  // namespace

void CKeyPage::Bind() {
    std::vector<std::string> buttons;
    for (size_t binding = 0; binding < m_keys.size(); ++binding) {
        buttons.push_back(NameOf(&Row::button, binding));
        HidePressLabel(binding);
    }
    m_pick.Bind(buttons);

    // The first label receives the key events for the whole page, whichever binding is picked.
    const auto catcher = Find(NameOf(&Row::label, 0));
    Listen(catcher, &Ctl2D::CCtlBase::OnKeyDown, [this](int key, int, Ctl2D::CCtlBase*) { OnKeyDown(key); });
    Listen(catcher, &Ctl2D::CCtlBase::OnKeyUp, [this](int key, int, Ctl2D::CCtlBase*) { OnKeyUp(key); });
}

void CKeyPage::ShowKeys() {
    for (size_t binding = 0; binding < m_keys.size(); ++binding) ShowKey(binding);
}

// With four lanes per row, binding 6 is lane 2 of row 1, so the name is that row's prefix followed
// by 3.
std::string CKeyPage::NameOf(const char* Row::*prefix, size_t binding) const {
    return Format("%s%d", m_rows[binding / LanesPerRow()].*prefix, binding % LanesPerRow() + 1);
}

void CKeyPage::ShowKey(size_t binding) {
    std::vector<PictureRecord> frames;
    // A key without a picture leaves the frames empty, and the label is then set to show nothing.
    if (const auto name = kKeyPictures.find(m_keys[binding]); name != kKeyPictures.end()) {
        const CPackScope pack(kUiPack);
        frames.push_back(CTextureMgr::Get().LoadPicture(Format("Datas\\UI\\lobbyDlg\\Keys\\%s.png", name->second)));
        m_textures[binding] = CTextureRef(frames.back().texture);
    }
    Find(NameOf(&Row::label, binding)).SetBackgroundFrames(frames);
}

void CKeyPage::OnKeyDown(int key) {
    // Without a picked binding, or for a key missing from the table, the press is ignored and
    // m_keys keeps its value.
    if (m_pick.GetSelection() == CRadioGroup::kNone || !kKeyPictures.contains(key)) return;
    const auto binding = static_cast<size_t>(m_pick.GetSelection());
    // The table's highest code is 211, so the key fits into a byte.
    m_keys[binding] = static_cast<uint8_t>(key);
    ShowKey(binding);
    const size_t lane = binding % LanesPerRow();
    // Moves the pick to the next lane and wraps within the row, so a row can be typed in one go:
    // with four lanes, 4 leads to 5, and 7 leads back to 4.
    m_pick.Select(static_cast<int>(binding - lane + (lane + 1) % LanesPerRow()));
}

// Goes through all bindings without stopping at the first match, because two of them may hold the
// same key.
void CKeyPage::OnKeyUp(int key) {
    for (size_t binding = 0; binding < m_keys.size(); ++binding) {
        if (m_keys[binding] == key) HidePressLabel(binding);
    }
}

void CKeyPage::HidePressLabel(size_t binding) {
    // The first row speaks for all: if it has no press label prefix, no row's label is touched.
    if (m_rows.front().pressLabel) HideCtrl(NameOf(&Row::pressLabel, binding));
}
