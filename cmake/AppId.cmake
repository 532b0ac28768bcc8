# The application's desktop identity, shared by the install rules, the package and its tests.

# Reverse-DNS id: names the desktop entry, the icon and the metainfo under data/.
set(PNG_APP_ID "io.github.tavro.GeneratorePng")
# The program's name as the user reads it: the window's caption and the printed document's name.
set(PNG_APP_NAME "${PROJECT_DESCRIPTION}")
# Name of the Debian package.
set(PNG_PACKAGE_NAME "generatore-png-tavro")
# Sizes of the PNG icons under data/icons/hicolor/; the drawing itself is in scalable/apps/.
set(PNG_APP_ICON_SIZES 16 24 32 48 64 128 256)
# Folder of the program under the install prefix. Debian keeps the programs of section games in
# /usr/games (and /usr/local/games), both on its users' PATH; an install into a home folder wants
# bin, which ~/.profile puts on the PATH.
set(PNG_INSTALL_GAMESDIR "games" CACHE STRING
    "Folder under the install prefix for the program (games, or bin for an install in ~/.local)")
