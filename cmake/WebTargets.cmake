# The browser's programs, from src/app: elevens.js/.wasm/.data for the page and
# elevens-node.js, the same game under node for headless matches (its files are the
# machine's own, through NODERAWFS).
set(ELEVENS_WEB_ASSETS "" CACHE PATH "assets/ as the page preloads it (the sounds as Ogg Vorbis)")
if(NOT IS_DIRECTORY "${ELEVENS_WEB_ASSETS}/scenes")
  message(FATAL_ERROR "ELEVENS_WEB_ASSETS='${ELEVENS_WEB_ASSETS}' holds no scenes/: build through tools/web/build.sh")
endif()

# SDL's audio and main-loop code call these, which emcc adds by itself only for its own SDL
# port. CMake would mangle the '$' on the command line, hence the response file.
set(_web_library_funcs "${CMAKE_CURRENT_BINARY_DIR}/web-library-funcs.txt")
file(WRITE "${_web_library_funcs}" "[\"$autoResumeAudioContext\",\"$dynCall\"]")

set(_web_common
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web_library_funcs}"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s DISABLE_EXCEPTION_CATCHING=0"
)
target_link_options(elevens PRIVATE ${_web_common}
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s INITIAL_MEMORY=67108864"
  "SHELL:-s MIN_WEBGL_VERSION=2"
  "SHELL:-s MAX_WEBGL_VERSION=2"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=FS,callMain"
  "SHELL:-lidbfs.js"
  "SHELL:--preload-file ${ELEVENS_WEB_ASSETS}@/assets"
)
# tools/web/build.sh touches the stamp whenever the copy of the assets changes.
if(EXISTS "${ELEVENS_WEB_ASSETS}.stamp")
  set_property(TARGET elevens APPEND PROPERTY LINK_DEPENDS "${ELEVENS_WEB_ASSETS}.stamp")
endif()

add_executable(elevens-node main.cpp SettingsCommand.cpp)
target_link_libraries(elevens-node PRIVATE elevens_headless elevens_windowed)
set_target_properties(elevens-node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(elevens-node PRIVATE ${_web_common}
  "SHELL:-s ENVIRONMENT=node"
  "SHELL:-s NODERAWFS=1"
  "SHELL:-s EXIT_RUNTIME=1"
)
