# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers.
# Pass the Windows toolkit's prefix as CMAKE_PREFIX_PATH; programs (moc, rcc)
# come from the build machine, libraries and headers from the prefixes only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVIMET_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVIMET_MINGW_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TAVIMET_MINGW_TRIPLE}-g++)
set(CMAKE_RC_COMPILER ${TAVIMET_MINGW_TRIPLE}-windres)

# The cross compilers' own prefix and the prefixes given (the toolkit).
set(CMAKE_FIND_ROOT_PATH /usr/${TAVIMET_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
