# `cpack -G DEB` in a release build folder makes the Debian package tarvel_<version>_<arch>.deb
# from the install rules (cmake/Install.cmake), installed under /usr. Its dependencies are the
# shared libraries the binaries link (dpkg-shlibdeps), plus the font the window is drawn in.
# Debian's binary packages take their descriptions in English only; the Bulgarian summary and
# description are in the AppStream metadata and the desktop entry. The project publishes no web
# page or source location, so the package names no Homepage.

if(NOT TARGET tarvel OR NOT UNIX)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvel developers")
set(CPACK_PACKAGE_CONTACT "Tarvel developers <dev@tarvel.bg>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "effective-length factor of a steel column in a frame")
# The package's commands are listed in packaging/commands.cmake, included by cmake/Install.cmake.
set(CPACK_PACKAGE_DESCRIPTION
    "Tarvel computes the effective-length factor mu of a steel column in a
single-storey frame by the Bulgarian standard's formulas, for a hinged or a
fixed column base, with one or two beams. Each member's second moment of area
is picked from a catalogue of steel sections (HEA, HEB, IPE, SHS, RHS) or typed
by hand; engineers can use a catalogue of their own, kept as an Excel 97-2003
workbook.

The stability check window sets the standard's mu beside the exact elastic
value for the way the beams' far ends are held (on rollers, continuous or
fixed), with the difference and a verdict, draws mu against n for both, and
saves a one-page calculation sheet as PDF or copies the calculation as text.
The windows are in Bulgarian.

The package also holds these commands:${TARVEL_COMMANDS_DEBIAN}

Each command has its manual page, as the window has tarvel(1).")

# The install rules write absolute paths (the desktop entry's) for the prefix they install to:
# install under /usr into a staging folder, not into a prefix inside it.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
