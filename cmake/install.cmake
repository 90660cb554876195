# What `cmake --install` puts into the prefix: the program in bin/, the
# window's private library in lib/horavia/ (where the program looks for it,
# whatever the platform's library folder is called), its data,
# help and licence notices in share/horavia/ (where the program looks for them
# from bin/), and the desktop integration files.
include(GNUInstallDirs)

install(TARGETS horavia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS horavia_window LIBRARY DESTINATION lib/horavia)

set(HORAVIA_SHARE ${CMAKE_INSTALL_DATADIR}/horavia)
install(FILES
    ${PROJECT_SOURCE_DIR}/shipped/country.dat
    ${PROJECT_SOURCE_DIR}/shipped/zones.dat
    ${PROJECT_SOURCE_DIR}/shipped/city.dat
    ${PROJECT_SOURCE_DIR}/shipped/cities.cat
    ${PROJECT_SOURCE_DIR}/shipped/cities.de.names
    ${PROJECT_SOURCE_DIR}/shipped/cities.es.names
    ${PROJECT_SOURCE_DIR}/shipped/cities.fr.names
    ${PROJECT_SOURCE_DIR}/shipped/cities.it.names
    ${PROJECT_SOURCE_DIR}/shipped/cities.ja.names
    ${PROJECT_SOURCE_DIR}/shipped/cities.pt_BR.names
    ${PROJECT_SOURCE_DIR}/shipped/world.bmp
    ${PROJECT_SOURCE_DIR}/shipped/Horavia.html
    ${PROJECT_SOURCE_DIR}/shipped/Horavia.de.html
    ${PROJECT_SOURCE_DIR}/shipped/Horavia.es.html
    ${PROJECT_SOURCE_DIR}/shipped/Horavia.fr.html
    ${PROJECT_SOURCE_DIR}/shipped/Horavia.it.html
    ${PROJECT_SOURCE_DIR}/shipped/Horavia.ja.html
    ${PROJECT_SOURCE_DIR}/shipped/Horavia.pt_BR.html
    ${PROJECT_SOURCE_DIR}/shipped/DATA-NOTICE.txt
    ${PROJECT_SOURCE_DIR}/shipped/GPL-3.txt
    ${PROJECT_SOURCE_DIR}/shipped/LGPL-3.txt
    ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${HORAVIA_SHARE})
install(FILES ${PROJECT_SOURCE_DIR}/shipped/zones.tz DESTINATION ${HORAVIA_SHARE} OPTIONAL)

install(FILES ${PROJECT_SOURCE_DIR}/desktop/org.horavia.Horavia.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/org.horavia.Horavia.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The man page names the version that project() gives.
configure_file(${PROJECT_SOURCE_DIR}/desktop/horavia.1 ${PROJECT_BINARY_DIR}/desktop/horavia.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/horavia.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The icon that the desktop entry names, in the sizes it was rendered at.
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/horavia-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME org.horavia.Horavia.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/horavia.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME org.horavia.Horavia.svg)

# The translations, where the program looks for them in its data folder: the
# window's (translations/horavia_<lang>.qm) and the core's
# (locale/<lang>/LC_MESSAGES/horavia.mo).
install(DIRECTORY ${HORAVIA_APP_DIR}/translations ${HORAVIA_APP_DIR}/locale DESTINATION ${HORAVIA_SHARE})

# Shell completion, where each shell looks for the completions of installed programs.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/completions/horavia.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME horavia)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/completions/_horavia
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/completions/horavia.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
