# Per-target defaults: the language standard, warnings and the sanitizer of the preset.
set(SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined or thread")
option(VESKARIN_WERROR "Treat warnings as errors" OFF)
option(VESKARIN_FUZZ "Build the fuzz targets with libFuzzer (clang)" OFF)

# The optimised builds link with link-time optimisation, as a shipped game is: calls across
# translation units (the game's global operators into the engine allocator, the engine's small
# accessors) are inlined as if they were in one.
option(VESKARIN_LTO "Build with link-time optimisation" OFF)
if(VESKARIN_LTO)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT lto_supported OUTPUT lto_output LANGUAGES C CXX)
  if(NOT lto_supported)
    message(FATAL_ERROR "Link-time optimisation is not supported here: ${lto_output}")
  endif()
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
endif()

function(veskarin_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-invalid-offsetof)
  if(VESKARIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=${SANITIZE} -fno-omit-frame-pointer
                                            -fno-sanitize-recover=all -g)
    target_link_options(${target} PUBLIC -fsanitize=${SANITIZE})
  endif()
  if(VESKARIN_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# An engine module: a static library whose objects are all linked, since each holds static
# registrations (modules, classes) that nothing else refers to.
function(veskarin_engine_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(Engine::${target} ALIAS ${target})
  veskarin_defaults(${target})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public
                                       PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
endfunction()
