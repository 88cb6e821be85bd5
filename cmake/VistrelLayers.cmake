# The module's layers, lowest first. Each folder of src/ below the shared library is one
# object library; libVistrel.so and the tests link the objects of every layer they use.
set(VISTREL_LAYERS data devices widgets tvwall remoteconfig management module)

# The committed translation files keep no source locations and no texts the sources dropped.
set(VISTREL_LUPDATE_OPTIONS -locations none -no-obsolete)

# One layer: an object library of the folder's sources, compiled with hidden visibility.
# Its include root exposes only its own folder, so its headers are included as
# "<folder>/Name.h" and a folder cannot include a layer it does not link.
function(vistrel_add_layer folder)
  cmake_parse_arguments(arg "" "" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
  set(target vistrel_${folder})
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  if(NOT arg_SOURCES)
    # A layer with no code yet passes on what it stands on.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${arg_PUBLIC_LINKS})
    return()
  endif()
  add_library(${target} OBJECT ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
  target_compile_options(${target} PRIVATE -fvisibility=hidden)
  vistrel_warnings(${target})
  # <target>_lupdate refreshes the layer's own translation files from its sources.
  set(ts_dir ${PROJECT_SOURCE_DIR}/resources/translations)
  if(EXISTS ${ts_dir}/en/${folder}.ts)
    qt_add_lupdate(${target} TS_FILES ${ts_dir}/en/${folder}.ts ${ts_dir}/zh/${folder}.ts
                   OPTIONS ${VISTREL_LUPDATE_OPTIONS} NO_GLOBAL_TARGET)
  endif()
endfunction()

# Links the objects of every module layer up to and including `last` into target.
function(vistrel_link_layers target last)
  foreach(layer IN LISTS VISTREL_LAYERS)
    target_link_libraries(${target} PRIVATE vistrel_${layer})
    if(layer STREQUAL last)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no layer ${last}")
endfunction()
