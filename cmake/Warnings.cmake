# Warnings on for our own targets.
function(vistrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
