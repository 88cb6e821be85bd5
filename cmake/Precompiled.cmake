# Precompiled headers: the Qt and standard headers that most sources include, parsed once for
# each layer and once for each folder of tests (cmake -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# turns them off).
set(VISTREL_PCH_CORE <algorithm> <atomic> <cstdint> <cstring> <functional> <map> <memory> <mutex> <string>
    <vector> <QList> <QObject> <QString> <QStringList>)
set(VISTREL_PCH_WIDGETS ${VISTREL_PCH_CORE} <QWidget> <QFrame> <QLabel> <QLineEdit> <QPainter> <QPointer>
    <QMouseEvent> <QKeyEvent> <QStandardItemModel>)
set(VISTREL_PCH_TESTS <algorithm> <cstdint> <cstring> <functional> <memory> <string> <vector>
    <QList> <QObject> <QString> <QWidget> <gtest/gtest.h>)

# The headers of a layer: with the widget headers when Qt Widgets reaches it.
function(vistrel_layer_precompiled_headers target public_links)
  get_property(widget_layers GLOBAL PROPERTY VISTREL_WIDGET_LAYERS)
  set(widgets OFF)
  foreach(link IN LISTS public_links)
    if(link STREQUAL "Qt6::Widgets" OR link IN_LIST widget_layers)
      set(widgets ON)
    endif()
  endforeach()
  if(widgets)
    set_property(GLOBAL APPEND PROPERTY VISTREL_WIDGET_LAYERS ${target})
    target_precompile_headers(${target} PRIVATE ${VISTREL_PCH_WIDGETS})
  else()
    target_precompile_headers(${target} PRIVATE ${VISTREL_PCH_CORE})
  endif()
endfunction()

# Test executables of one group (same folder, same layers, so the same flags) share the
# precompiled headers of the group's first.
function(vistrel_test_precompiled_headers target group)
  # A test's moc file holds a helper class or none: loading the headers costs it more than they save.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  get_property(first GLOBAL PROPERTY VISTREL_PCH_OF_${group})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    set_property(GLOBAL PROPERTY VISTREL_PCH_OF_${group} ${target})
    target_precompile_headers(${target} PRIVATE ${VISTREL_PCH_TESTS})
  endif()
endfunction()
