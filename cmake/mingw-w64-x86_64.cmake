# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads, for std::thread and
# friends). Every library comes from the static prefix that tools/deps/build_win64.sh fills;
# nothing of the build machine's own libraries can leak in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TU_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TU_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TU_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TU_MINGW}-windres)
set(CMAKE_AR ${TU_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TU_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT TU_WIN64_PREFIX)
  set(TU_WIN64_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../.cache/win64/prefix")
endif()
get_filename_component(TU_WIN64_PREFIX "${TU_WIN64_PREFIX}" ABSOLUTE)
# try_compile projects read this file again: hand the prefix on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TU_WIN64_PREFIX)

set(CMAKE_FIND_ROOT_PATH "${TU_WIN64_PREFIX}" /usr/${TU_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees the prefix only, and always answers for a static link.
set(ENV{PKG_CONFIG_LIBDIR} "${TU_WIN64_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)

# One self-contained .exe: the C and C++ runtimes and winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
