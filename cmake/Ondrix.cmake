# Shared functions for the library folders and the test folders.

# ondrix_library(<target> [DIRS <subfolders...>] LIBS <deps...>)
# A library of every source, header and form in the calling folder (not recursive) or, with
# DIRS, in those subfolders of it; main.cpp excepted. Includes name their folder from the
# source root ("model/NetworkAdapter.h"), the only include path.
function(ondrix_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND sources ${dir_sources})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    # A folder whose code has not landed yet still gives its target.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  endif()
endfunction()

# ondrix_qt_first(<executable>)
# Names Qt first among the executable's needed libraries: the loader looks most of the
# program's and Qt's own symbols up there, and walks the needed libraries in order for each.
function(ondrix_qt_first target)
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed"
    "$<TARGET_LINKER_FILE:Qt6::Core>" "$<TARGET_LINKER_FILE:Qt6::Gui>"
    "$<TARGET_LINKER_FILE:Qt6::Widgets>" "LINKER:--pop-state")
endfunction()

# ondrix_tests(LIBS <deps...> [EXTRA <sources...>])
# One test executable per tst_*.cpp of the calling folder, registered with CTest.
# Each test sees ONDRIX_TEST_DATA (its folder's data/ fixtures) and ONDRIX_SOURCE_DATA
# (the shipped data/ folder), runs offscreen and in a private settings folder.
function(ondrix_tests)
  cmake_parse_arguments(ARG "" "" "LIBS;EXTRA" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(test_source ${tests})
    get_filename_component(name ${test_source} NAME_WE)
    set(target ${area}_${name})
    add_executable(${target} ${test_source} ${ARG_EXTRA})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${area})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_compile_definitions(${target} PRIVATE
      ONDRIX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      ONDRIX_SOURCE_DATA="${CMAKE_SOURCE_DIR}/data")
    # Dialogs start in the home folder: it must exist.
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/home/${target})
    add_test(NAME ${area}/${name} COMMAND ${target})
    set_tests_properties(${area}/${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/settings/${target};HOME=${CMAKE_BINARY_DIR}/tests/home/${target}"
      TIMEOUT 300
      # A test program that cannot have the private network it needs exits with 77.
      SKIP_RETURN_CODE 77)
  endforeach()
endfunction()
