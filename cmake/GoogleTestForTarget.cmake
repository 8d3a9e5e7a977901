# GoogleTest compiled for the target from Debian's source package (googletest), for cross builds,
# where the host's libgtest-dev cannot be linked. Its build defines the targets find_package(GTest)
# would: GTest::gtest, GTest::gtest_main, GTest::gmock and GTest::gmock_main.
set(POKOPON_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
if(NOT EXISTS ${POKOPON_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "no GoogleTest sources in ${POKOPON_GOOGLETEST_SOURCE_DIR} (scripts/install-deps.sh installs them)")
endif()

# GoogleTest's own options; its subprojects read them as cache entries.
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Windows' own locks and thread-local storage rather than winpthread's; WebAssembly built here has
# no threads at all.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)

# Our warning options (-Werror among them) are for our own code; SYSTEM keeps GoogleTest's headers
# out of our warnings too.
get_directory_property(_pokopon_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(${POKOPON_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${_pokopon_compile_options}")

