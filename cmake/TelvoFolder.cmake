# telvo_folder(NAME [DEPS...]): the static library telvo_NAME from every .cpp of src/NAME
# (a file named main.cpp is a program's main routine and stays out). A folder without sources
# yet becomes an interface library so that targets above it can already name it.
# A subfolder with a CMakeLists.txt of its own is a library of its own (telvo_subfolder) and stays
# out of the folder's library.
function(telvo_folder name)
  telvo_library(telvo_${name} ${CMAKE_SOURCE_DIR}/src/${name} ${ARGN})
endfunction()

# telvo_subfolder(NAME [DEPS...]), called from the subfolder's CMakeLists.txt: the static library
# telvo_NAME from every .cpp of that subfolder.
function(telvo_subfolder name)
  telvo_library(telvo_${name} ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
endfunction()

function(telvo_library target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB_RECURSE own_lists ${dir}/*/CMakeLists.txt)
  foreach(own_list ${own_lists})
    get_filename_component(own_dir ${own_list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_dir}/")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${dir} ${CMAKE_SOURCE_DIR}/src)
    if(ARGN)
      target_link_libraries(${target} PUBLIC ${ARGN})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    if(ARGN)
      target_link_libraries(${target} INTERFACE ${ARGN})
    endif()
  endif()
endfunction()

# telvo_qt(TARGET): a target that implements the GUI layer over Qt (moc on, Qt linked privately so
# that no header of ours needs Qt's).
function(telvo_qt target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::PrintSupport)
endfunction()

# telvo_test(FOLDER [LIBS...]): the test program test_FOLDER from every .cpp of tests/FOLDER.
function(telvo_test folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "-" "_" exe test_${folder})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${ARGN} telvo_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${exe}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${TELVO_RUNTIME_DIR}
    DISCOVERY_TIMEOUT 120
    # One value per property: the discovery script splits a list value at its semicolons.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "TELVO_FIXTURES=set:${CMAKE_SOURCE_DIR}/tests/fixtures")
endfunction()
