# `cmake --install` lays the program out as a Linux desktop finds it, and the Debian package
# (cmake/Package.cmake) holds the same under /usr:
#   bin/tarvel                                  launcher: starts the program in its working folder
#   bin/tarvel-mu                               the command line: mu of a frame or a CSV batch
#   bin/tarvel-frame                            exact buckling of a whole frame: the command line,
#                                               and with --window the frame window
#   libexec/tarvel/tarvel                       the program itself
#   share/tarvel/data/                          database.xls and the scheme pictures n*.bmp
#   share/applications/bg.tarvel.Tarvel.desktop the menu entry
#   share/applications/bg.tarvel.Tarvel.Frame.desktop  the frame window's menu entry
#   share/icons/hicolor/.../tarvel.*            the icon, 16/32/48 pixels and scalable
#   share/metainfo/bg.tarvel.Tarvel.metainfo.xml the description for software centres
#   share/man/man1/tarvel.1.gz, tarvel-mu.1.gz, tarvel-frame.1.gz  the manual pages
#   share/doc/tarvel/copyright, changelog.gz    the licence and the release history
# The program reads its files from the working folder, hence the launcher. Elsewhere than on a
# Unix-like system the data files go beside the program, whose folder is then the one to start in.

if(NOT TARGET tarvel)
  return()
endif()

include(GNUInstallDirs)

# Folders as a package wants them, whatever the umask of whoever installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(TARVEL_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarvel/data)
set(TARVEL_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/tarvel)
if(NOT UNIX)
  set(TARVEL_INSTALL_DATA_DIR ${CMAKE_INSTALL_BINDIR})
  set(TARVEL_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
endif()

install(TARGETS tarvel RUNTIME DESTINATION ${TARVEL_INSTALL_PROGRAM_DIR})

# The command tarvel-mu runs from anywhere and finds the catalogue relative to itself.
install(TARGETS tarvel_mu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
file(RELATIVE_PATH TARVEL_MU_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TARVEL_INSTALL_DATA_DIR})
target_compile_definitions(tarvel_mu PRIVATE TARVEL_MU_DATA_DIR="${TARVEL_MU_TO_DATA}")
# tarvel-frame likewise, beside it.
install(TARGETS tarvel_frame RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
target_compile_definitions(tarvel_frame PRIVATE TARVEL_FRAME_DATA_DIR="${TARVEL_MU_TO_DATA}")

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

# The desktop entry names the launcher and the data folder by their absolute paths, known only
# at install time. Its name is the reverse-domain id that the metadata refers to.
set(TARVEL_APP_ID bg.tarvel.Tarvel)
install(CODE "
  set(TARVEL_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/${TARVEL_APP_ID}.desktop.in\")
  set(TARVEL_DESKTOP_WORK_DIR \"${PROJECT_BINARY_DIR}/packaging/desktop\")
  set(TARVEL_LAUNCHER_DIR \"${CMAKE_INSTALL_BINDIR}\")
  set(TARVEL_DATA_DIR \"${TARVEL_INSTALL_DATA_DIR}\")
  set(TARVEL_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${PROJECT_SOURCE_DIR}/packaging/desktop-entry.cmake\")
")
# The frame window's entry: tarvel-frame --window, with a frame file when the desktop hands one.
install(CODE "
  set(TARVEL_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/${TARVEL_APP_ID}.Frame.desktop.in\")
  set(TARVEL_DESKTOP_WORK_DIR \"${PROJECT_BINARY_DIR}/packaging/desktop\")
  set(TARVEL_LAUNCHER_DIR \"${CMAKE_INSTALL_BINDIR}\")
  set(TARVEL_DATA_DIR \"${TARVEL_INSTALL_DATA_DIR}\")
  set(TARVEL_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(TARVEL_DESKTOP_PROGRAM tarvel-frame)
  set(TARVEL_DESKTOP_ARGUMENTS \"--window %f\")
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

# The program and each of the package's commands (listed in packaging/commands.cmake) have their
# manual pages; the metadata and tarvel(1) name the commands.
include(${PROJECT_SOURCE_DIR}/packaging/commands.cmake)
set(TARVEL_MAN_PAGES tarvel ${TARVEL_PACKAGE_COMMANDS})
list(REMOVE_DUPLICATES TARVEL_MAN_PAGES)

# The metadata that software centres show, with the release of PROJECT_VERSION.
configure_file(${PROJECT_SOURCE_DIR}/packaging/${TARVEL_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${TARVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${TARVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages and the changelog go compressed, without a name or time stamp inside, as
# Debian wants them.
find_program(TARVEL_GZIP gzip REQUIRED)
set(compressed "")
foreach(page IN LISTS TARVEL_MAN_PAGES)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/man/${page}.1.in
                 ${PROJECT_BINARY_DIR}/packaging/man/${page}.1 @ONLY)
  list(APPEND compressed ${PROJECT_BINARY_DIR}/packaging/man/${page}.1)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in
               ${PROJECT_BINARY_DIR}/packaging/doc/changelog @ONLY)
list(APPEND compressed ${PROJECT_BINARY_DIR}/packaging/doc/changelog)
set(gzipped "")
foreach(file IN LISTS compressed)
  add_custom_command(OUTPUT ${file}.gz
                     COMMAND ${TARVEL_GZIP} -9nkf ${file}
                     DEPENDS ${file}
                     COMMENT "Compressing ${file}")
  list(APPEND gzipped ${file}.gz)
endforeach()
add_custom_target(tarvel_compressed_docs ALL DEPENDS ${gzipped})

list(TRANSFORM TARVEL_MAN_PAGES APPEND ".1.gz" OUTPUT_VARIABLE man_files)
list(TRANSFORM man_files PREPEND "${PROJECT_BINARY_DIR}/packaging/man/")
install(FILES ${man_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/packaging/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvel)
