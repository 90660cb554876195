# Fails when a source of the core or the command line includes a layer above
# its own, the window's, or any Qt header, and when a part of the window
# includes the command line. The layers, lowest first: the
# core's platform, data, timecalc and map, then the command line, cli. They
# are checked here, by their includes, because links cannot see every such
# include: the core's four are one library, and a header of the window that
# needs no Qt would build from the command line.
# Run as: cmake -DHORAVIA_SOURCE_DIR=<repo>/src -P check_layers.cmake
set(layers platform data timecalc map cli)
set(faults "")
foreach(layer IN LISTS layers)
    list(FIND layers ${layer} own_rank)
    file(GLOB sources ${HORAVIA_SOURCE_DIR}/${layer}/*.h ${HORAVIA_SOURCE_DIR}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            if(line MATCHES "<Q[A-Za-z]*[>/]")
                string(APPEND faults "\n  ${source}: ${line}")
            elseif(line MATCHES "\"([a-z_]+)/")
                list(FIND layers ${CMAKE_MATCH_1} their_rank)
                if(their_rank EQUAL -1 OR their_rank GREATER own_rank)
                    string(APPEND faults "\n  ${source}: ${line}")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()
# The window's parts never include the command line, which stands beside
# them; the window library's entry point, gui/app, takes the command line's
# reading of argv as app/main.cpp does.
file(GLOB_RECURSE window_sources ${HORAVIA_SOURCE_DIR}/gui/*.h ${HORAVIA_SOURCE_DIR}/gui/*.cpp)
foreach(source IN LISTS window_sources)
    if(source MATCHES "/gui/app/")
        continue()
    endif()
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(cli|app)/")
    foreach(line IN LISTS includes)
        string(APPEND faults "\n  ${source}: ${line}")
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes that run up the layers or into Qt:${faults}")
endif()
