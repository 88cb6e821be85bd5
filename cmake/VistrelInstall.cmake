# Install rules and the CMake package of the module. A host built against the installed tree
# calls find_package(Vistrel) and gets:
#   Vistrel::korvane  the shared client library the host links (headers as "foundation/...")
#   Vistrel::Vistrel  the module the host loads at run time ($<TARGET_FILE:Vistrel::Vistrel>)
#   Vistrel::headers  the public host headers (<vistrel/Vistrel.h>, ...)
#   Vistrel::vekt, Vistrel::brontel, Vistrel::tirox  the platform libraries the module needs
# and Vistrel_TRANSLATIONS_DIR, Vistrel_SCHEMA_DIR.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VISTREL_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vistrel)
# The module reads its translations from translations/ beside the host's executable, and the
# host creates the databases from schema/ there: a host installed into bin/ finds both.
set(VISTREL_INSTALL_TRANSLATIONSDIR ${CMAKE_INSTALL_BINDIR}/translations)
set(VISTREL_INSTALL_SCHEMADIR ${CMAKE_INSTALL_BINDIR}/schema)

set(VISTREL_INSTALLED_LIBRARIES Vistrel korvane vekt brontel tirox)

# The build keeps its own include directories; the installed targets get `dir` below the
# installed include root.
function(vistrel_install_include_dir target dir)
  get_target_property(build_dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  if(NOT build_dirs)
    set(build_dirs "")
  endif()
  set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES
               "$<BUILD_INTERFACE:${build_dirs}>" "$<INSTALL_INTERFACE:${dir}>")
endfunction()
vistrel_install_include_dir(vistrel_headers ${CMAKE_INSTALL_INCLUDEDIR})
vistrel_install_include_dir(korvane ${CMAKE_INSTALL_INCLUDEDIR}/korvane)
foreach(platform vekt brontel tirox)
  vistrel_install_include_dir(${platform} ${CMAKE_INSTALL_INCLUDEDIR}/${platform})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/${platform}/include/
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${platform} FILES_MATCHING PATTERN "*.h")
endforeach()
set_target_properties(vistrel_headers PROPERTIES EXPORT_NAME headers)

# The installed libraries find each other in their own folder.
set_target_properties(${VISTREL_INSTALLED_LIBRARIES} PROPERTIES
  INSTALL_RPATH "$ORIGIN"
  INSTALL_RPATH_USE_LINK_PATH ON)

install(TARGETS ${VISTREL_INSTALLED_LIBRARIES} vistrel_headers
  EXPORT VistrelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vistrel
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
# korvane's headers keep their folders: "foundation/db/Databases.h".
get_target_property(korvane_sources korvane SOURCES)
get_target_property(korvane_dir korvane SOURCE_DIR)
foreach(header IN LISTS korvane_sources)
  if(header MATCHES "\\.h$")
    get_filename_component(subdir ${header} DIRECTORY)
    install(FILES ${korvane_dir}/${header}
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/korvane/foundation/${subdir})
  endif()
endforeach()

# The module's and Qt's translations (bin/translations) and the schema of both databases.
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/translations/
        DESTINATION ${VISTREL_INSTALL_TRANSLATIONSDIR} FILES_MATCHING PATTERN "*.qm")
install(FILES ${PROJECT_SOURCE_DIR}/resources/schema/ResourceSys.sql ${PROJECT_SOURCE_DIR}/resources/schema/Ardel.sql
        DESTINATION ${VISTREL_INSTALL_SCHEMADIR})

install(EXPORT VistrelTargets NAMESPACE Vistrel:: DESTINATION ${VISTREL_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VistrelConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/VistrelConfig.cmake
  INSTALL_DESTINATION ${VISTREL_INSTALL_CMAKEDIR}
  PATH_VARS VISTREL_INSTALL_TRANSLATIONSDIR VISTREL_INSTALL_SCHEMADIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/VistrelConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/VistrelConfig.cmake ${CMAKE_BINARY_DIR}/package/VistrelConfigVersion.cmake
        DESTINATION ${VISTREL_INSTALL_CMAKEDIR})
