# SPDX-License-Identifier: GPL-3.0-or-later
# The settings of the Qt for Windows that scripts/qt-windows.sh builds, as CMake's initial cache
# (cmake -C). With the toolchain file, this is the recipe: a change here builds Qt anew.
#
# Only what the game and its suites use: Core, Gui, Widgets and Test, with the windows and
# offscreen platforms (the latter draws text with the bundled FreeType) and PNG and BMP
# pictures, static, so that tivelmar.exe carries everything it loads.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(QT_QMAKE_TARGET_MKSPEC win32-g++ CACHE STRING "")
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")

# tabletevent needs a header that Debian's source leaves out; dynamicgl stays on for Windows
# even without OpenGL and then fails; the DirectWrite 3 font database builds only along with
# Direct2D, and Qt 6.4 uses the GDI one unless asked.
foreach(feature opengl dynamicgl tabletevent network sql dbus printsupport concurrent xml
                direct2d directwrite3 vulkan jpeg gif ico
                system_zlib system_png system_pcre2 system_harfbuzz)
  set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()
