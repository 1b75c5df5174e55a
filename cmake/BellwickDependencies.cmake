# Outside libraries, all from Debian packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

if(BW_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(BW_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(RapidJSON REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Dear ImGui: the library from libimgui-dev; its SDL_Renderer back end ships there as source only and is
# compiled into the debug GUI's library.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
set(BW_IMGUI_SDLRENDERER_SOURCE "/usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp")
find_path(BW_IMGUI_BACKENDS_DIR imgui_impl_sdlrenderer.h PATHS ${IMGUI_INCLUDE_DIRS} PATH_SUFFIXES backends
          NO_DEFAULT_PATH)
if(NOT EXISTS "${BW_IMGUI_SDLRENDERER_SOURCE}" OR NOT BW_IMGUI_BACKENDS_DIR)
  message(FATAL_ERROR "Dear ImGui's SDL_Renderer back end is missing: expected ${BW_IMGUI_SDLRENDERER_SOURCE} and "
                      "imgui_impl_sdlrenderer.h under ${IMGUI_INCLUDE_DIRS}/backends (Debian package libimgui-dev; "
                      "run scripts/setup).")
endif()
