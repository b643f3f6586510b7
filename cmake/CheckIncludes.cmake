# Run by the build (see LayerCheck.cmake): fails when a file of LIBRARY includes a header of the
# program that is not among ALLOWED, the headers of the library and of those it links.
cmake_minimum_required(VERSION 3.25)

foreach(file IN LISTS FILES)
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
        if(NOT header IN_LIST ALLOWED)
            list(APPEND faults "${file}: ${header}")
        endif()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${LIBRARY} includes what it does not link:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
