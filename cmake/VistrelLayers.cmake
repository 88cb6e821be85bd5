# The module's layers, lowest first. Each folder of src/ below the shared library is one
# object library, compiled once with default visibility. libVistrel.so links the objects of
# every layer and exports only what cmake/VistrelExports.map names; each layer also makes a
# shared library of its own objects (libvistrel_<folder>.so), which the tests, benchmarks and
# fuzz targets link.
set(VISTREL_LAYERS data devices widgets tvwall remoteconfig management module)
set(VISTREL_EXPORT_MAP ${CMAKE_CURRENT_LIST_DIR}/VistrelExports.map)
include(${CMAKE_CURRENT_LIST_DIR}/Precompiled.cmake)

# The committed translation files keep no source locations and no texts the sources dropped.
set(VISTREL_LUPDATE_OPTIONS -locations none -no-obsolete)

# One layer: an object library of the folder's sources and the layer's shared library
# vistrel_<folder>_shared over them, which links the shared libraries of the layers the folder
# links. Its include root exposes only its own folder, so its headers are included as
# "<folder>/Name.h" and a folder cannot include a layer it does not link.
function(vistrel_add_layer folder)
  cmake_parse_arguments(arg "" "" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
  set(target vistrel_${folder})
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  set(layer_links)
  foreach(link IN LISTS arg_PUBLIC_LINKS)
    if(link MATCHES "^vistrel_(.+)$" AND CMAKE_MATCH_1 IN_LIST VISTREL_LAYERS)
      list(APPEND layer_links ${link}_shared)
    endif()
  endforeach()
  if(NOT arg_SOURCES)
    # A layer with no code yet passes on what it stands on.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${arg_PUBLIC_LINKS})
    add_library(${target}_shared INTERFACE)
    target_link_libraries(${target}_shared INTERFACE ${target} ${layer_links})
    return()
  endif()
  add_library(${target} OBJECT ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
  # Unique symbols would stay in libVistrel.so's dynamic symbol table, even when made local.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  # Nothing interposes the layers' functions: calls inside a layer are bound and inlined as with
  # hidden visibility.
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  vistrel_warnings(${target})
  vistrel_layer_precompiled_headers(${target} "${arg_PUBLIC_LINKS}")
  # Linked directly, the object library gives its objects; its users get its usage requirements
  # and those of the layers below, but not their objects.
  add_library(${target}_shared SHARED)
  target_link_libraries(${target}_shared PUBLIC ${target} ${layer_links})
  set_target_properties(${target}_shared PROPERTIES OUTPUT_NAME ${target})
  # <target>_lupdate refreshes the layer's own translation files from its sources.
  set(ts_dir ${PROJECT_SOURCE_DIR}/resources/translations)
  if(EXISTS ${ts_dir}/en/${folder}.ts)
    qt_add_lupdate(${target} TS_FILES ${ts_dir}/en/${folder}.ts ${ts_dir}/zh/${folder}.ts
                   OPTIONS ${VISTREL_LUPDATE_OPTIONS} NO_GLOBAL_TARGET)
  endif()
endfunction()

# The module layers up to and including `last`, lowest first, into the variable `out`.
function(vistrel_layers_up_to last out)
  list(FIND VISTREL_LAYERS ${last} place)
  if(place LESS 0)
    message(FATAL_ERROR "no layer ${last}")
  endif()
  math(EXPR count "${place} + 1")
  list(SUBLIST VISTREL_LAYERS 0 ${count} layers)
  set(${out} ${layers} PARENT_SCOPE)
endfunction()

# Links the shared libraries of every module layer up to and including `last` into target.
function(vistrel_link_layers target last)
  vistrel_layers_up_to(${last} layers)
  list(TRANSFORM layers REPLACE "(.+)" "vistrel_\\1_shared")
  target_link_libraries(${target} PRIVATE ${layers})
endfunction()

# Links the objects of every module layer up to and including `last` into target, as one image.
function(vistrel_link_layer_objects target last)
  vistrel_layers_up_to(${last} layers)
  list(TRANSFORM layers PREPEND vistrel_)
  target_link_libraries(${target} PRIVATE ${layers})
endfunction()

# Target, a shared library, exports only what cmake/VistrelExports.map names. Each name declared
# with VISTREL_EXPORT must be in the map.
function(vistrel_export_interface target)
  target_link_options(${target} PRIVATE "LINKER:--version-script=${VISTREL_EXPORT_MAP}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VISTREL_EXPORT_MAP})
  file(READ ${VISTREL_EXPORT_MAP} map)
  file(GLOB_RECURSE declaring ${PROJECT_SOURCE_DIR}/include/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
       ${PROJECT_SOURCE_DIR}/src/*.h)
  foreach(file IN LISTS declaring)
    file(STRINGS ${file} lines REGEX "^VISTREL_EXPORT ")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)\\(" name "${line}")
      string(REGEX REPLACE "\\($" "" name "${name}")
      if(name AND NOT map MATCHES "[ \n]${name};")
        message(FATAL_ERROR "${name} (${file}) is exported with VISTREL_EXPORT but not named in ${VISTREL_EXPORT_MAP}")
      endif()
    endforeach()
  endforeach()
endfunction()
