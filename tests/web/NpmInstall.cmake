# Installs the browser tests' npm packages (puppeteer-core, locked by package-lock.json) into
# the build tree, once per change of the lock file. puppeteer-core brings no browser of its
# own: the tests drive Debian's chromium.
#   cmake -DSOURCE=tests/web -DDEST=<build>/tests/web/npm -P NpmInstall.cmake
find_program(NPM npm)
if(NOT NPM)
  message(FATAL_ERROR "npm is missing: apt-get install npm (the browser tests install puppeteer-core with it)")
endif()
file(MAKE_DIRECTORY "${DEST}")
file(SHA256 "${SOURCE}/package-lock.json" lock_hash)
set(stamp "${DEST}/node_modules/.elevens-lock")
if(EXISTS "${stamp}" AND EXISTS "${DEST}/node_modules/puppeteer-core/package.json")
  file(READ "${stamp}" installed)
  if(installed STREQUAL lock_hash)
    message(STATUS "puppeteer-core is installed in ${DEST}")
    return()
  endif()
endif()
configure_file("${SOURCE}/package.json" "${DEST}/package.json" COPYONLY)
configure_file("${SOURCE}/package-lock.json" "${DEST}/package-lock.json" COPYONLY)
set(ENV{PUPPETEER_SKIP_DOWNLOAD} 1)
execute_process(COMMAND "${NPM}" ci --no-audit --no-fund --ignore-scripts
                WORKING_DIRECTORY "${DEST}" RESULT_VARIABLE result TIMEOUT 600)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "npm ci failed (${result}) in ${DEST}")
endif()
file(WRITE "${stamp}" "${lock_hash}")
