# Refuses an engine file that climbs out of its folder in an #include ("../../level/X.h",
# or "platform/../level/X.h" through the include link): the engine's include path shows only
# src/platform, and this closes the one way around it.
#   cmake -DPLATFORM_DIR=<src/platform> [-DSTAMP=<file>] -P CheckEngineIncludes.cmake
file(GLOB_RECURSE files ${PLATFORM_DIR}/*.h ${PLATFORM_DIR}/*.hpp ${PLATFORM_DIR}/*.cpp)
set(bad "")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
  foreach(l ${lines})
    file(RELATIVE_PATH rel ${PLATFORM_DIR} ${f})
    string(STRIP "${l}" l)
    string(APPEND bad "\n  platform/${rel}: ${l}")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "the engine includes by a path with '..' (it may include only \"platform/...\"):${bad}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
