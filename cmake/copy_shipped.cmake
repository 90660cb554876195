# Copies the shipped data files from SRC into DST. The user's own files
# ("city.dat", which the program rewrites at exit) are copied only when missing.
file(MAKE_DIRECTORY ${DST})
file(GLOB files ${SRC}/*)
foreach(f ${files})
    get_filename_component(name ${f} NAME)
    if(name STREQUAL "city.dat" AND EXISTS ${DST}/${name})
        continue()
    endif()
    file(COPY ${f} DESTINATION ${DST})
endforeach()
