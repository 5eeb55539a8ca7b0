/*
 * Sizes the control, stretches the still picture over it if one is named, and just stores the
 * movie's file name.
 */
#include "2DControl/controls/CtlMovie.h"

#include "system/render/UIPicMgr.h"

namespace Ctl2D {

bool CCtlMovie::Create(std::string_view picture, std::string_view movieFile, const Rect& rect) {
    if (!SetPicture({}, rect)) return false;
    if (!picture.empty()) SetTexture(CUIPicMgr::Get().GetPic(CurrentUIFolder().append(picture)));
    SetStretch(true);
    m_strMovieFile = movieFile;
    return true;
}

}  // namespace Ctl2D
