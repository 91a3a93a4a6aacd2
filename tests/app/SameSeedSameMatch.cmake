# One seed, one match: a watched match in a window (offscreen) logs the same events as the
# same seed's headless match, event for event, up to half time (where the window waits for
# the player); another seed plays another match.
# Run as: cmake -DELEVENS=<game> -DWORK=<scratch dir> -P SameSeedSameMatch.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)

function(play name)
  set(ENV{ELEVENS_DATA_DIR} "${WORK}/data-${name}")
  execute_process(COMMAND "${ELEVENS}" ${ARGN} --quiet --events "${WORK}/${name}.jsonl"
                  RESULT_VARIABLE rc OUTPUT_QUIET TIMEOUT 240)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the match '${name}' (${ARGN}) failed: ${rc}")
  endif()
  file(READ "${WORK}/${name}.jsonl" events)
  if(NOT events MATCHES "\"kind\":\"kick_off\"" OR NOT events MATCHES "\"type\":\"half_end\"")
    message(FATAL_ERROR "the match '${name}' logged no first half:\n${events}")
  endif()
  set(${name} "${events}" PARENT_SCOPE)
endfunction()

play(headless --headless --seed 11)
# Game seconds after the tap: the first half is over long before.
play(window --watch --seed 11 --screenshot "${WORK}/window.png" --at 400)
play(other --watch --seed 12 --screenshot "${WORK}/other.png" --at 400)

string(LENGTH "${window}" length)
string(SUBSTRING "${headless}" 0 ${length} headlessFirstHalf)
if(NOT window STREQUAL headlessFirstHalf)
  message(FATAL_ERROR "seed 11 played another match in the window:\n--- headless\n${headlessFirstHalf}\n--- window\n${window}")
endif()
if(window STREQUAL other)
  message(FATAL_ERROR "seeds 11 and 12 played the same match")
endif()
message(STATUS "seed 11: the window's first half is the headless first half, event for event")
