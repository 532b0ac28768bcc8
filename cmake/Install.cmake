# Where `cmake --install` puts the program and its desktop files (entry, icons, metainfo).

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/AppId.cmake)

if(PNG_BUILD_APP)
    add_subdirectory(data)

    install(TARGETS generatore-png RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES data/${PNG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES data/${PNG_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN LISTS PNG_APP_ICON_SIZES)
        install(FILES data/icons/hicolor/${size}x${size}/apps/${PNG_APP_ID}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES data/icons/hicolor/scalable/apps/${PNG_APP_ID}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
