# Installs the build into a temporary prefix, builds host-project/ against it and runs it:
# the host loads the installed module, calls its start-up and release exports, and every
# library of the module it maps comes from the prefix.
#   cmake -DBUILD_DIR=... -DHOST_PROJECT=... -DGENERATOR=... -DCXX_COMPILER=... [-DCXX_LAUNCHER=...]
#         [-DHOST_FLAGS=...] [-DQT_DIR=...] [-DRUN_HOST=OFF] -P InstalledModule.cmake
foreach(var BUILD_DIR HOST_PROJECT GENERATOR CXX_COMPILER)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(tmp_root "$ENV{TMPDIR}")
if(NOT tmp_root)
  set(tmp_root /tmp)
endif()
string(RANDOM LENGTH 10 suffix)
# The libraries the host maps are named by their real paths.
file(REAL_PATH ${tmp_root} tmp_root)
set(work ${tmp_root}/vistrel-package-${suffix})
file(MAKE_DIRECTORY ${work}/data)
set(prefix ${work}/prefix)

# Stops the test with `message`, after removing the temporary directory.
macro(fail message)
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "${message}")
endmacro()

# Runs a command; on failure stops with its output.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(configure_args -S ${HOST_PROJECT} -B ${work}/host -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${prefix})
if(CXX_LAUNCHER)
  list(APPEND configure_args -DCMAKE_CXX_COMPILER_LAUNCHER=${CXX_LAUNCHER})
endif()
if(HOST_FLAGS)
  list(APPEND configure_args "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
endif()
if(QT_DIR)
  list(APPEND configure_args -DQt6_DIR=${QT_DIR})
endif()
run("configuring the host project" ${CMAKE_COMMAND} ${configure_args})
run("building the host project" ${CMAKE_COMMAND} --build ${work}/host)

if(DEFINED RUN_HOST AND NOT RUN_HOST)
  file(REMOVE_RECURSE ${work})
  message(STATUS "installed and built; the host is not run in this build")
  return()
endif()

set(ENV{VISTREL_DATA_DIR} ${work}/data)
run("the host" ${work}/host/vistrel-package-host)
set(output "${run_output}")
message(STATUS "host output:\n${output}")

# What the host printed: its lines start with these words, the paths with the prefix.
foreach(word module translations schema)
  string(REGEX MATCH "(^|\n)${word} [^\n]*" line "${output}")
  string(REGEX REPLACE "^\n?${word} " "" path "${line}")
  string(FIND "${path}" "${prefix}/" at)
  if(NOT at EQUAL 0)
    fail("the host's ${word} is not under the prefix: \"${line}\"")
  endif()
endforeach()
foreach(line "exports resolved" "init called" "released 1")
  string(FIND "${output}" "${line}\n" at)
  if(at EQUAL -1)
    fail("the host did not print \"${line}\"")
  endif()
endforeach()
# Each library of the module the host mapped, once, from the prefix.
foreach(name Vistrel korvane vekt brontel tirox)
  string(REGEX MATCHALL "mapped [^\n]*/lib${name}\\.so" maps "${output}")
  list(LENGTH maps count)
  string(FIND "${maps}" "mapped ${prefix}/" at)
  if(NOT count EQUAL 1 OR NOT at EQUAL 0)
    fail("lib${name}.so is not mapped from the prefix alone: ${maps}")
  endif()
endforeach()

file(REMOVE_RECURSE ${work})
