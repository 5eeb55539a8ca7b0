// A screenshot of the television's photo tab, as the image loader reads it; a picture that reads is checked to the same
// size and written back.
#include "FuzzSupport.h"
#include "platform/Image.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::Refusable([&] {
        const Image image = DecodeImage(std::span(data, size), "screensave\\20260101120000.bmp");
        if (CheckImage(std::span(data, size)) != Size{image.width, image.height}) std::abort();
        if (image.width > 0 && image.height > 0 && int64_t{image.width} * image.height <= int64_t{1} << 20)
            (void)EncodeImage(image, ImageType::Bmp);
    });
    return 0;
}
