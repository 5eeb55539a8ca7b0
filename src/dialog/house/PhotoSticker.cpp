#include "dialog/house/PhotoSticker.h"

CPhotoSticker::CPhotoSticker(bool, const CPlayerInfo&, const CPlayerInfo&)
    : CDlgBase({.layout = "PhotoSticker\\PhotoSticker.xml"}) {}

void CPhotoSticker::Load() {}
