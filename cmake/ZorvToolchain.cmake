# How every target of the project is compiled, linked and laid out in the build tree.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The build tree has the shape of an installation.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_DEBUG_POSTFIX d)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra $<$<BOOL:${ZORV_WERROR}>:-Werror>)

if(ZORV_SANITIZERS)
  add_compile_options(-fsanitize=${ZORV_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZORV_SANITIZERS})
endif()

# Fuzzers steer by the coverage of the library as well as their own.
if(ZORV_BUILD_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_package(Threads REQUIRED)

# The optimised builds compile each library whole at link time: calls between its files inline, so a call runs through
# fewer functions and code lines. The sanitizers and fuzzers see the files as they are.
include(CheckIPOSupported)
check_ipo_supported(RESULT ZORV_WHOLE_LIBRARY LANGUAGES CXX)
if(ZORV_SANITIZERS OR ZORV_BUILD_FUZZERS)
  set(ZORV_WHOLE_LIBRARY OFF)
endif()

# Declares one of the installed shared libraries; its folders add their files with target_sources().
function(zorv_add_library name)
  add_library(${name} SHARED)
  add_library(Zorv::${name} ALIAS ${name})
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN")
  # Calls within the library are direct, and may be inlined.
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
  if(ZORV_WHOLE_LIBRARY)
    set_target_properties(${name} PROPERTIES
      INTERPROCEDURAL_OPTIMIZATION_RELEASE ON
      INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON
      INTERPROCEDURAL_OPTIMIZATION_MINSIZEREL ON)
  endif()
  install(TARGETS ${name} EXPORT ZorvTargets)
endfunction()

# Declares one of the installed programs. It finds the libraries beside its bin/ directory, so that an installation
# can be moved; like the libraries, a Debug build names it with the suffix d. EXPORT puts it into the CMake package.
function(zorv_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXPORT" "" "")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES
    INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}"
    DEBUG_POSTFIX ${CMAKE_DEBUG_POSTFIX})
  if(arg_EXPORT)
    install(TARGETS ${name} EXPORT ZorvTargets)
  else()
    install(TARGETS ${name})
  endif()
endfunction()
