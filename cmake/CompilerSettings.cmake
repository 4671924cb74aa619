# Warnings are errors everywhere; sanitizers and fuzzing are switched on by the presets.

add_library(tarvel_warnings INTERFACE)
target_compile_options(tarvel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
# GCC 12 reports impossible overlaps inside std::string's own inlined code at -O2 (its bug
# 105329): a false alarm in the standard library, not in ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tarvel_warnings INTERFACE -Wno-restrict)
endif()

if(TARVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Strict Qt: no implicit ASCII casts, no 'signals'/'slots' keywords, no deprecated API.
set(TARVEL_QT_DEFINITIONS
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS QT_NO_CONTEXTLESS_CONNECT
  QT_DISABLE_DEPRECATED_UP_TO=0x060400 QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER)
