# The libraries of a browser build (emcc), found in the prefix tools/web/build.sh fills from
# Debian's source packages: the same target names as the native build's, so the targets
# below them link the same way. Emscripten's own ports would download, so none is used.
set(ELEVENS_WEB_PREFIX "" CACHE PATH "Prefix holding SDL2, SDL2_mixer, Bullet and Dear ImGui built with emscripten")
if(NOT IS_DIRECTORY "${ELEVENS_WEB_PREFIX}/lib")
  message(FATAL_ERROR "ELEVENS_WEB_PREFIX='${ELEVENS_WEB_PREFIX}' holds no lib/: build through tools/web/build.sh")
endif()
# The sysroot's own SDL2 config turns on the downloading port: look in the prefix first.
list(PREPEND CMAKE_FIND_ROOT_PATH "${ELEVENS_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${ELEVENS_WEB_PREFIX}")
set(_web_include "${ELEVENS_WEB_PREFIX}/include")
set(_web_lib "${ELEVENS_WEB_PREFIX}/lib")

function(elevens_web_library target)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  set(libs "")
  foreach(name IN LISTS W_LIBS)
    set(file "${_web_lib}/lib${name}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: build through tools/web/build.sh")
    endif()
    list(APPEND libs "${file}")
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}")
endfunction()

# Header-only libraries, from the machine's Debian packages (linked into the prefix).
elevens_web_library(glm::glm INCLUDES "${_web_include}")
elevens_web_library(nlohmann_json::nlohmann_json INCLUDES "${_web_include}")
# The engine's GL function table takes its types from the desktop header; WebGL2 offers the
# ES 3.0 subset of it at run time.
elevens_web_library(OpenGL::OpenGL)
include_directories(SYSTEM "${ELEVENS_WEB_PREFIX}/glcore")
elevens_web_library(OpenGL::EGL)
elevens_web_library(SDL2::SDL2 INCLUDES "${_web_include}/SDL2" LIBS SDL2)
elevens_web_library(SDL2_mixer::SDL2_mixer INCLUDES "${_web_include}/SDL2" LIBS SDL2_mixer)
elevens_web_library(PkgConfig::IMGUI INCLUDES "${_web_include}/imgui;${_web_include}/stb"
  LIBS imgui stb DEFINES IMGUI_IMPL_OPENGL_ES3)
set(BULLET_INCLUDE_DIRS "${_web_include}/bullet")
set(BULLET_LIBRARIES
  "${_web_lib}/libBulletDynamics.a" "${_web_lib}/libBulletCollision.a" "${_web_lib}/libLinearMath.a")
foreach(file IN LISTS BULLET_LIBRARIES)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: build through tools/web/build.sh")
  endif()
endforeach()

# C++ exceptions carry the game's error messages; the sysroot's libc++ has them only in
# emscripten's JavaScript-based form.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# What emscripten's libc++ 13 lacks of C++20 (coroutines under their standard names, float
# to_chars/from_chars) comes from cmake/web/compat.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# clang's own notes on code g++ builds cleanly (struct/class in declarations, a field kept
# for debugging): the native build is the warning-free one that counts.
target_compile_options(elevens_options INTERFACE -Wno-mismatched-tags -Wno-unused-private-field)
# Release for the page: -O2 (speed and size together; -O3 grows the wasm for nothing here).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "" FORCE)
add_link_options(-O2)
