# The pictures the art step makes, from the generator's manifest (pairs of lines: PNG,
# then SVG), as paths below the generated folder, sorted.
#   cmake -DMANIFEST=<svg/manifest.txt> -DGEN_DIR=<gen-assets> -DLIST=<outputs.txt> -DMODE=check|write -P ListOutputs.cmake
# check: fails when LIST is not that list, so the build's declared outputs never miss a
# picture; write: makes LIST that list (target art_outputs).
file(STRINGS ${MANIFEST} lines)
set(made "")
set(i 0)
foreach(l ${lines})
  math(EXPR odd "${i} % 2")
  if(odd EQUAL 0)
    file(RELATIVE_PATH rel ${GEN_DIR} ${l})
    list(APPEND made ${rel})
  endif()
  math(EXPR i "${i} + 1")
endforeach()
list(SORT made)
string(REPLACE ";" "\n" text "${made}")
if(MODE STREQUAL "write")
  file(WRITE ${LIST} "${text}\n")
  return()
endif()
file(STRINGS ${LIST} listed)
if(NOT made STREQUAL listed)
  set(missing ${made})
  list(REMOVE_ITEM missing ${listed})
  set(extra ${listed})
  list(REMOVE_ITEM extra ${made})
  message(FATAL_ERROR "tools/art/outputs.txt is not the list of pictures the generator makes "
                      "(run: cmake --build <build> --target art_outputs)\n  not listed: ${missing}\n  not made: ${extra}")
endif()
