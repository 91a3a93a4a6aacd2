# A watched match in a window logging its events, restarted from the pause menu: the log
# follows the new match (the restart frees the old one's footballers, which the log must
# no longer look at), and the run ends cleanly through the exit screen.
# Run as: cmake -DELEVENS=<game> -DSCRIPT=<input script> -DWORK=<scratch dir> -P EventsAcrossRestart.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{LP_NUM_THREADS} 2)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
set(ENV{ELEVENS_DATA_DIR} "${WORK}/data")

execute_process(COMMAND "${ELEVENS}" --watch --fast --seed 3 --window-size 320x240
                        --events "${WORK}/events.jsonl" --input-script "${SCRIPT}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run failed (${rc}):\n${out}")
endif()
string(REGEX MATCHALL "match [0-9]+ loaded" loads "${out}")
list(LENGTH loads loadCount)
if(NOT loadCount EQUAL 2)
  message(FATAL_ERROR "expected the match and its restart, saw ${loadCount} match loads:\n${out}")
endif()
file(READ "${WORK}/events.jsonl" events)
# The log holds the latest match from its hand-over: its opening banner comes first, at the
# time the first match's did, and its kick-off follows.
if(NOT events MATCHES "^{[^\n]*\"text\":\"Normal Time\"" OR NOT events MATCHES "\"kind\":\"kick_off\"")
  message(FATAL_ERROR "the events are not the restarted match's:\n${events}")
endif()
message(STATUS "the events log followed the restarted match")
