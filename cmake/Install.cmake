# Where `cmake --install` puts the program, the print program it runs, its desktop files (entry,
# icons, metainfo), its manual pages and its licence and changelog.

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/AppId.cmake)

# The package's documentation folder, named after the package as Debian wants it.
set(png_docdir ${CMAKE_INSTALL_DATADIR}/doc/${PNG_PACKAGE_NAME})
# Folders as Debian makes them, whatever the umask of the user who builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(PNG_BUILD_APP)
    add_subdirectory(data)

    install(TARGETS generatore-png RUNTIME DESTINATION ${PNG_INSTALL_GAMESDIR})
    # A helper that only the window runs: off the users' PATH, where Debian keeps such programs.
    install(TARGETS generatore-png-stampa
            RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/${PNG_PACKAGE_NAME})
    install(FILES data/${PNG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES data/${PNG_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN LISTS PNG_APP_ICON_SIZES)
        install(FILES data/icons/hicolor/${size}x${size}/apps/${PNG_APP_ID}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES data/icons/hicolor/scalable/apps/${PNG_APP_ID}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

    set(png_data_build_dir ${PROJECT_BINARY_DIR}/data)
    install(FILES ${png_data_build_dir}/man/generatore-png.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${png_data_build_dir}/man/it/generatore-png.6.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/it/man6)
    install(FILES data/debian/copyright ${png_data_build_dir}/debian/changelog.gz
            DESTINATION ${png_docdir})
endif()
