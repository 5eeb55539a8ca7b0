#pragma once

#include <span>

#include "2DControl/dialog/RadioGroup.h"
#include "system/render/TextureMgr.h"

/// One page of key bindings: the player picks a lane, presses a key, and the pick moves on to the row's next lane.
class CKeyPage final : public CUiComponent {
public:
    /// Control names up to the lane's number, which counts from 1.
    struct Row {
        const char* button;
        const char* label;
        const char* pressLabel;  ///< Null if the row has none.
    };

    /// `keys` holds the rows' scan codes one after the other, and must outlive the page.
    CKeyPage(CUiScope& owner, std::vector<Row> rows, std::span<uint8_t> keys)
        : CUiComponent(owner), m_rows(std::move(rows)), m_keys(keys), m_textures(keys.size()) {}

    void Bind();
    void ShowKeys();

private:
    size_t LanesPerRow() const { return m_keys.size() / m_rows.size(); }
    std::string NameOf(const char* Row::*prefix, size_t binding) const;
    void ShowKey(size_t binding);
    void OnKeyDown(int key);
    void OnKeyUp(int key);
    void HidePressLabel(size_t binding);

    std::vector<Row> m_rows;
    std::span<uint8_t> m_keys;
    std::vector<CTextureRef> m_textures;
    CRadioGroup m_pick{*this};
};
