# Everything comes from Debian's packages (see deps/debian-packages.txt); nothing is
# downloaded at configure or build time.
if(EMSCRIPTEN)
  # The browser build links the same libraries, built from Debian's sources for wasm.
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(Threads REQUIRED)
# Rigid bodies, character capsules, triggers and casts (CMake's FindBullet module).
find_package(Bullet REQUIRED)
# Window, input and widgets: SDL2, OpenGL through SDL's loader, Dear ImGui (which needs stb).
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
if(ELEVENS_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ELEVENS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
