# Everything comes from Debian's packages (see deps/debian-packages.txt); nothing is
# downloaded at configure or build time.
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(Threads REQUIRED)
if(ELEVENS_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ELEVENS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
