# Warnings and sanitizers shared by every target of the project.
add_library(elevens_options INTERFACE)
target_compile_options(elevens_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
target_compile_definitions(elevens_options INTERFACE
  ELEVENS_VERSION="${PROJECT_VERSION}"
  ELEVENS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

set(_sanitizers "")
if(ELEVENS_ASAN)
  list(APPEND _sanitizers address)
endif()
if(ELEVENS_UBSAN)
  list(APPEND _sanitizers undefined)
endif()
if(_sanitizers)
  list(JOIN _sanitizers "," _san)
  target_compile_options(elevens_options INTERFACE -fsanitize=${_san} -fno-omit-frame-pointer)
  target_link_options(elevens_options INTERFACE -fsanitize=${_san})
endif()
