# The Debian package of the program, built by `cpack` in a build tree (see scripts/package).

include(${CMAKE_CURRENT_LIST_DIR}/AppId.cmake)

if(NOT PNG_BUILD_APP)
    return()
endif()

# The project has no public mailbox; the address sits under the reserved top-level domain .invalid
# (RFC 2606), so it can never reach a stranger's host. Whoever publishes the package sets a real one.
set(PNG_PACKAGE_MAINTAINER "Generatore PNG Tavro maintainers <maintainers@generatore-png.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${PNG_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${PNG_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "non-player character generator for fantasy role-playing games")
# One paragraph, wrapped for the package manager's display; CPack indents the lines.
set(CPACK_PACKAGE_DESCRIPTION [[
Generatore Automatico PNG Tavro is a tool for the game master of a fantasy
tabletop role-playing game. It generates non-player characters in a few
clicks: pick a race, a level and a profession, spend the background points,
and the program rolls the stats, applies the rules of race, profession and
level and shows the finished character. Characters are kept in a
tab-separated roster that can be copied or printed. The interface is in
Italian.]])
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# lintian passes this package with no error or warning (tests/packaging/check_lintian.sh). Two of
# its experimental info tags remain, on purpose:
# - binary-has-unneeded-section .comment: cpack strips with plain `strip`, which keeps the few
#   bytes that name the compiler; Debian's own packaging tools also remove them.
# - hardening-no-bindnow: the program is linked as Debian's default build flags link it, with
#   lazy binding; immediate binding is an extra that dpkg-buildflags turns on only on request.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME "${PNG_PACKAGE_NAME}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PNG_PACKAGE_MAINTAINER}")
# No Homepage field: the project has no public page yet.
# Qt picks its Wayland back-end only when it is installed; without it the window goes through
# XWayland. The font is the one the window's layout is measured in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Library dependencies come from dpkg-shlibdeps on the installed program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
