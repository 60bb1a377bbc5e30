# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler (posix threads), for the core
# and its tests run under Wine. The runtime is linked in statically, so a test program needs only
# the DLLs every Windows system has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSARINE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TESSARINE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSARINE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSARINE_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TESSARINE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs built here run through Wine: CTest's test discovery and the tests themselves.
find_program(TESSARINE_WINE NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TESSARINE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSARINE_WINE})
endif()
