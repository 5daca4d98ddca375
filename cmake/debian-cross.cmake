# A Debian cross compiler for ZEFTA_TARGET (a GNU triple), with the target's libraries and headers
# under /usr/ZEFTA_TARGET. Included by the toolchain file of each target.
set(CMAKE_C_COMPILER ${ZEFTA_TARGET}-gcc)  # GoogleTest asks for C too
set(CMAKE_CXX_COMPILER ${ZEFTA_TARGET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${ZEFTA_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
