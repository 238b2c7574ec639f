# GoogleTest and GoogleMock for a cross build. Debian's libgtest-dev and libgmock-dev
# hold libraries for the build machine only, so for another target they are built here
# from the sources that the googletest package installs. The targets are the same as
# find_package(GTest) gives: GTest::gtest and GTest::gmock (and the _main variants).
set(TR104_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian package googletest)")
if(NOT EXISTS ${TR104_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "no GoogleTest sources in ${TR104_GOOGLETEST_SOURCE_DIR}: install the package googletest")
endif()

set(INSTALL_GTEST OFF)
set(BUILD_GMOCK ON)
add_subdirectory(${TR104_GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Third-party code: the project's warning options (and -Werror) are not for it.
foreach(t gtest gtest_main gmock gmock_main)
  target_compile_options(${t} PRIVATE -w)
endforeach()
