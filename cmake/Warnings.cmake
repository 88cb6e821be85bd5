# Warnings on for our own targets; VISTREL_WERROR (on in CI) makes them errors.
option(VISTREL_WERROR "Treat warnings of the project's own targets as errors" OFF)
function(vistrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VISTREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
