#pragma once

#include <map>
#include <string>

#include "sample/Installation.h"
#include "sample/theme/Looks.h"

inline const std::string kUiPack = "Datas\\UI.bin";

/// Adds a picture as plain image files. A name ending in ".an" becomes a frame list with one image for each frame.
void AddPictureFile(CInstallation& game, const std::string& pack, const std::string& name,
                    const std::vector<CCanvas>& frames);

/// The pictures that one folder of the UI pack lists, packed onto a few sheets.
class CPictureFolder {
public:
    /// `name` includes its folder. The first look given for a name holds.
    void Add(const std::string& name, const Look& look) { m_looks.try_emplace(name, look); }
    /// Draws the sheets and writes them and the three list files into `folder`.
    void Write(CInstallation& game, const std::string& folder) const;

private:
    std::map<std::string, Look, CInstallation::NoCase> m_looks;
};

/// By folder, such as "LoginDlg\".
using PictureFolders = std::map<std::string, CPictureFolder, CInstallation::NoCase>;
