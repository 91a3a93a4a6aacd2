# Plays the first minute of a watched match in a window (offscreen) twice with one seed and
# once with another, and checks that the same seed logs the same events and another seed
# other events. Run as: cmake -DELEVENS=<game> -DWORK=<scratch dir> -P SameSeedWindowed.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)

function(watch name seed)
  set(ENV{ELEVENS_DATA_DIR} "${WORK}/data-${name}")
  execute_process(
    COMMAND "${ELEVENS}" --watch --seed ${seed} --quiet --events "${WORK}/${name}.jsonl"
            --screenshot "${WORK}/${name}.png" --at 60
    RESULT_VARIABLE rc TIMEOUT 240)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the watched match '${name}' (seed ${seed}) failed: ${rc}")
  endif()
  file(READ "${WORK}/${name}.jsonl" events)
  if(NOT events MATCHES "\"kind\":\"kick_off\"" OR NOT events MATCHES "\"type\":\"possession\"")
    message(FATAL_ERROR "the watched match '${name}' logged no play:\n${events}")
  endif()
  set(${name} "${events}" PARENT_SCOPE)
endfunction()

watch(first 11)
watch(again 11)
watch(other 12)
if(NOT first STREQUAL again)
  message(FATAL_ERROR "seed 11 played two different matches:\n--- first\n${first}\n--- again\n${again}")
endif()
if(first STREQUAL other)
  message(FATAL_ERROR "seeds 11 and 12 played the same match")
endif()
message(STATUS "seed 11 played the same match twice; seed 12 another")
