# Installs the built game into a fresh prefix and plays a short headless match with the
# installed copy, from an unrelated directory, with no asset override: the installed game
# must find its own assets and write nothing outside the data directory.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "install test: ${message}")
endfunction()

set(prefix "${WORK_DIR}/prefix")
set(data "${WORK_DIR}/data")
set(home "${WORK_DIR}/home")
set(cwd "${WORK_DIR}/cwd")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${home}" "${cwd}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}): ${err}")
endif()

foreach(f bin/elevens share/elevens/scenes/GameOnScene.json share/elevens/data/teams.json
          share/elevens/fonts/DejaVuSans.ttf share/applications/elevens.desktop
          share/icons/hicolor/scalable/apps/elevens.svg)
  if(NOT EXISTS "${prefix}/${f}")
    fail("${f} is not installed")
  endif()
endforeach()
file(READ "${prefix}/share/applications/elevens.desktop" entry)
foreach(line "^\\[Desktop Entry\\]\n" "\nExec=elevens\n" "\nIcon=elevens\n" "\nType=Application\n")
  if(NOT entry MATCHES "${line}")
    fail("the desktop entry lacks '${line}'")
  endif()
endforeach()

# The player's environment, cut down to what the game may use.
unset(ENV{ELEVENS_ASSETS})
unset(ENV{XDG_DATA_HOME})
set(ENV{HOME} "${home}")
set(ENV{ELEVENS_DATA_DIR} "${data}")
file(GLOB_RECURSE installed_before LIST_DIRECTORIES true "${prefix}/*")

function(play result_var output_var)
  execute_process(
    COMMAND "${prefix}/bin/elevens" --headless --seed 3 --half-length 3 --quiet --max-game-seconds 30
    WORKING_DIRECTORY "${cwd}" TIMEOUT 300
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_var} "${rc}" PARENT_SCOPE)
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

play(rc out)
string(REGEX MATCH "{[^\n]*}" summary "${out}")
if(NOT summary)
  fail("no summary from the installed game (${rc}): ${out}")
endif()
string(JSON result GET "${summary}" result)
string(JSON seconds GET "${summary}" sim_seconds)
if(result STREQUAL "Error" OR seconds LESS 29)
  fail("the installed game did not play 30 s: ${summary}")
endif()

file(GLOB_RECURSE installed_after LIST_DIRECTORIES true "${prefix}/*")
file(GLOB_RECURSE in_cwd LIST_DIRECTORIES true "${cwd}/*")
file(GLOB_RECURSE in_home LIST_DIRECTORIES true "${home}/*")
if(NOT installed_after STREQUAL installed_before)
  fail("the game wrote into its installation")
endif()
if(in_cwd OR in_home)
  fail("the game wrote outside its data directory: ${in_cwd} ${in_home}")
endif()

# Without its installed scene the installed game must fail and name that file: it reads
# its own copy, not the source tree it was built from.
file(REMOVE "${prefix}/share/elevens/scenes/GameOnScene.json")
play(rc out)
if(rc EQUAL 0 OR NOT out MATCHES "${prefix}/share/elevens/scenes/GameOnScene.json")
  fail("the installed game did not read its own assets (${rc}): ${out}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
