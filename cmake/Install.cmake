# `cmake --install` lays the program out as a Linux desktop finds it:
#   bin/tarvel                          launcher: starts the program in its data folder
#   libexec/tarvel/tarvel               the program itself
#   share/tarvel/data/                  database.xls and the scheme pictures n*.bmp
#   share/applications/tarvel.desktop   the menu entry
#   share/icons/hicolor/.../tarvel.*    the icon, 16/32/48 pixels and scalable
# The program reads its files from the working folder, hence the launcher. Elsewhere than on a
# Unix-like system the data files go beside the program, whose folder is then the one to start in.

if(NOT TARGET tarvel)
  return()
endif()

include(GNUInstallDirs)

set(TARVEL_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarvel/data)
set(TARVEL_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/tarvel)
if(NOT UNIX)
  set(TARVEL_INSTALL_DATA_DIR ${CMAKE_INSTALL_BINDIR})
  set(TARVEL_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
endif()

install(TARGETS tarvel RUNTIME DESTINATION ${TARVEL_INSTALL_PROGRAM_DIR})

# Whatever of the catalogue and the scheme pictures the data folder holds.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/
        DESTINATION ${TARVEL_INSTALL_DATA_DIR}
        FILES_MATCHING PATTERN "database.xls" PATTERN "n*.bmp")

if(NOT UNIX)
  return()
endif()

# The launcher finds the program and the data folder relative to itself.
file(RELATIVE_PATH TARVEL_BIN_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TARVEL_INSTALL_DATA_DIR})
file(RELATIVE_PATH TARVEL_BIN_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TARVEL_INSTALL_PROGRAM_DIR}/tarvel)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tarvel-launcher.sh.in
               ${PROJECT_BINARY_DIR}/packaging/tarvel @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/tarvel DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry names the launcher by its absolute path, known only at install time.
install(CODE "
  set(TARVEL_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/tarvel.desktop.in\")
  set(TARVEL_DESKTOP_WORK_FILE \"${PROJECT_BINARY_DIR}/packaging/tarvel.desktop\")
  set(TARVEL_LAUNCHER_DIR \"${CMAKE_INSTALL_BINDIR}\")
  set(TARVEL_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${PROJECT_SOURCE_DIR}/packaging/desktop-entry.cmake\")
")

# The icon: the pictures the build renders for the window icon, and the drawing they come from.
set(TARVEL_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size 16 32 48)
  install(FILES ${PROJECT_BINARY_DIR}/resources/pictures/icon-${size}.png
          DESTINATION ${TARVEL_ICON_DIR}/${size}x${size}/apps
          RENAME tarvel.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon.svg
        DESTINATION ${TARVEL_ICON_DIR}/scalable/apps
        RENAME tarvel.svg)
