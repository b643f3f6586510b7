# korv_check_layers(<library>...)
# The libraries free of windows, given in layering order. Each may link only libraries before it,
# and each of its files may include only its own headers and those of the libraries it reaches
# through its links. The link order is checked when the build is configured; the includes are
# checked by the build itself, again whenever a file of the library changes.
function(korv_check_layers)
    set(earlier "")
    foreach(library IN LISTS ARGN)
        get_target_property(links ${library} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(link IN_LIST ARGN AND NOT link IN_LIST earlier)
                message(FATAL_ERROR "${library} links ${link}, which is not before it")
            endif()
        endforeach()
        list(APPEND earlier ${library})
    endforeach()

    set(stamps "")
    foreach(library IN LISTS ARGN)
        _korv_reached(${library} "${ARGN}" reached)
        set(allowed "")
        foreach(target IN LISTS reached)
            _korv_headers(${target} headers)
            list(APPEND allowed ${headers})
        endforeach()
        _korv_files(${library} files)
        set(stamp "${CMAKE_BINARY_DIR}/layers/${library}.checked")
        add_custom_command(
            OUTPUT "${stamp}"
            COMMAND ${CMAKE_COMMAND} "-DLIBRARY=${library}" "-DFILES=${files}"
                    "-DALLOWED=${allowed}" "-DSTAMP=${stamp}"
                    -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
            DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
            COMMENT "Checking the includes of ${library}"
            VERBATIM)
        list(APPEND stamps "${stamp}")
    endforeach()
    add_custom_target(korv_layers ALL DEPENDS ${stamps})
endfunction()

# The library itself and every library of `libraries` that it links, directly or not.
function(_korv_reached library libraries result)
    set(reached ${library})
    set(pending ${library})
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(links ${current} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(link IN_LIST libraries AND NOT link IN_LIST reached)
                list(APPEND reached ${link})
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    set(${result} ${reached} PARENT_SCOPE)
endfunction()

# The library's files as absolute paths.
function(_korv_files library result)
    get_target_property(sources ${library} SOURCES)
    get_target_property(folder ${library} SOURCE_DIR)
    set(files "")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}")
        list(APPEND files "${source}")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The library's headers as they are included: relative to src/.
function(_korv_headers library result)
    _korv_files(${library} files)
    set(headers "")
    foreach(file IN LISTS files)
        if(file MATCHES "\\.h$")
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${PROJECT_SOURCE_DIR}/src")
            list(APPEND headers "${file}")
        endif()
    endforeach()
    set(${result} ${headers} PARENT_SCOPE)
endfunction()
