# The languages Horavia speaks besides English, its source language. Each one
# has translations/horavia_<lang>.ts (the window) and translations/po/<lang>.po
# (the core and the command line); src/platform/translation.h lists them too.
set(HORAVIA_LANGUAGES de es fr it ja pt_BR)

# The core's catalogues, compiled by msgfmt into the data folder as the C
# library looks for them: locale/<lang>/LC_MESSAGES/horavia.mo. --check-format fails
# the build on a translation whose placeholders differ from its source.
find_program(HORAVIA_MSGFMT msgfmt REQUIRED)
set(HORAVIA_MO_FILES)
foreach(lang IN LISTS HORAVIA_LANGUAGES)
    set(po ${PROJECT_SOURCE_DIR}/translations/po/${lang}.po)
    set(mo ${HORAVIA_APP_DIR}/locale/${lang}/LC_MESSAGES/horavia.mo)
    add_custom_command(OUTPUT ${mo}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${HORAVIA_APP_DIR}/locale/${lang}/LC_MESSAGES
        COMMAND ${HORAVIA_MSGFMT} --check-format --check-domain -o ${mo} ${po}
        DEPENDS ${po} VERBATIM)
    list(APPEND HORAVIA_MO_FILES ${mo})
    # The country and zone names (tools/make_name_catalogues.py), a domain of their own.
    set(names_po ${PROJECT_SOURCE_DIR}/translations/names/${lang}.po)
    set(names_mo ${HORAVIA_APP_DIR}/locale/${lang}/LC_MESSAGES/horavia-names.mo)
    add_custom_command(OUTPUT ${names_mo}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${HORAVIA_APP_DIR}/locale/${lang}/LC_MESSAGES
        COMMAND ${HORAVIA_MSGFMT} --check-format -o ${names_mo} ${names_po}
        DEPENDS ${names_po} VERBATIM)
    list(APPEND HORAVIA_MO_FILES ${names_mo})
endforeach()
add_custom_target(horavia_catalogues ALL DEPENDS ${HORAVIA_MO_FILES})

# `cmake --build --preset dev --target update_po` gathers the core's texts
# into translations/po/horavia.pot and merges them into each .po.
find_program(HORAVIA_XGETTEXT xgettext)
find_program(HORAVIA_MSGMERGE msgmerge)
if(HORAVIA_XGETTEXT AND HORAVIA_MSGMERGE)
    add_custom_target(update_po
        COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DXGETTEXT=${HORAVIA_XGETTEXT}
                -DMSGMERGE=${HORAVIA_MSGMERGE} "-DLANGUAGES=${HORAVIA_LANGUAGES}"
                -P ${PROJECT_SOURCE_DIR}/cmake/update_po.cmake
        VERBATIM)
endif()
