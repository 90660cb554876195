# Gathers the texts of the Qt-free layers (tr_text, tr_plural) into
# translations/po/horavia.pot and merges the template into each language.
file(GLOB_RECURSE sources RELATIVE ${SRC}
    ${SRC}/src/platform/*.cpp ${SRC}/src/platform/*.h ${SRC}/src/data/*.cpp ${SRC}/src/data/*.h
    ${SRC}/src/timecalc/*.cpp ${SRC}/src/timecalc/*.h ${SRC}/src/map/*.cpp ${SRC}/src/map/*.h
    ${SRC}/src/cli/*.cpp ${SRC}/src/cli/*.h)
list(SORT sources)
set(pot ${SRC}/translations/po/horavia.pot)
execute_process(COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword=tr_text --keyword=tr_fill:1
                        --keyword=tr_plural:1,2 --keyword=tr_noop --keyword=tr_context:1c,2 --no-location --no-wrap --sort-output --package-name=Horavia
                        --add-comments=TRANSLATORS: -o ${pot} ${sources}
                WORKING_DIRECTORY ${SRC} COMMAND_ERROR_IS_FATAL ANY)
foreach(lang IN LISTS LANGUAGES)
    set(po ${SRC}/translations/po/${lang}.po)
    if(EXISTS ${po})
        execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-location --no-wrap --sort-output ${po} ${pot}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
