# Everything comes from Debian's packages; scripts/packages.txt lists them.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 epoxy freetype2 fontconfig stb)
pkg_check_modules(Audio REQUIRED IMPORTED_TARGET openal vorbisfile vorbisenc)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(Ini REQUIRED IMPORTED_TARGET inih)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET cairo stb)

add_link_options(LINKER:--as-needed)
