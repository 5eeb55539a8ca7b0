#pragma once

#include "2DControl/CtlBase.h"

namespace Ctl2D {

/// Stands for a movie with a still picture, stretched over it. While it shows, no layer below gets input.
class CCtlMovie final : public CCtlBase {
public:
    bool Create(std::string_view picture, std::string_view movieFile, const Rect& rect);
    bool OnInput(const UIEvent&) override { return true; }

    const std::string& GetMovieFile() const { return m_strMovieFile; }

private:
    std::string m_strMovieFile;
};

}  // namespace Ctl2D
