# Runs at install time: writes the desktop entry with the launcher's and the data folder's
# absolute paths, under the prefix actually installed to (also when `cmake --install --prefix`
# overrides it), and installs it. In: TARVEL_DESKTOP_TEMPLATE, TARVEL_DESKTOP_WORK_DIR,
# TARVEL_LAUNCHER_DIR, TARVEL_DATA_DIR, TARVEL_APPLICATIONS_DIR (the last three relative to the
# prefix, or absolute); optionally TARVEL_DESKTOP_PROGRAM, the program in TARVEL_LAUNCHER_DIR that
# the entry starts (default: the launcher tarvel), and TARVEL_DESKTOP_ARGUMENTS, what follows it
# on the Exec line as it is written there.

function(tarvel_installed_path out relative)
  set(path "${CMAKE_INSTALL_PREFIX}/${relative}")
  if(IS_ABSOLUTE "${relative}")
    set(path "${relative}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

if(NOT DEFINED TARVEL_DESKTOP_PROGRAM)
  set(TARVEL_DESKTOP_PROGRAM tarvel)
endif()
tarvel_installed_path(launcher "${TARVEL_LAUNCHER_DIR}/${TARVEL_DESKTOP_PROGRAM}")
tarvel_installed_path(data "${TARVEL_DATA_DIR}")
tarvel_installed_path(applications "${TARVEL_APPLICATIONS_DIR}")

# Exec takes a quoted argument: ", `, $ and \ are escaped inside the quotes and % is doubled;
# then, as for every string value, each backslash is written twice.
set(argument "${launcher}")
string(REPLACE "\\" "\\\\" argument "${argument}")
string(REPLACE "\"" "\\\"" argument "${argument}")
string(REPLACE "`" "\\`" argument "${argument}")
string(REPLACE "$" "\\$" argument "${argument}")
string(REPLACE "%" "%%" argument "${argument}")
set(TARVEL_DESKTOP_EXEC "\"${argument}\"")
if(DEFINED TARVEL_DESKTOP_ARGUMENTS)
  string(APPEND TARVEL_DESKTOP_EXEC " ${TARVEL_DESKTOP_ARGUMENTS}")
endif()
string(REPLACE "\\" "\\\\" TARVEL_DESKTOP_EXEC "${TARVEL_DESKTOP_EXEC}")
string(REPLACE "\\" "\\\\" TARVEL_DESKTOP_TRY_EXEC "${launcher}")
# Started from the menu, the program works in the installed data folder, whatever folder the
# desktop starts programs in: a stray database.xls in the home folder is not taken for the
# catalogue.
string(REPLACE "\\" "\\\\" TARVEL_DESKTOP_PATH "${data}")

# Installs to different places (a package's staging tree, a test's prefix) may run at the same
# time: each writes its own copy.
string(MD5 destination "$ENV{DESTDIR}${applications}")
get_filename_component(name "${TARVEL_DESKTOP_TEMPLATE}" NAME_WLE)
set(entry "${TARVEL_DESKTOP_WORK_DIR}/${destination}/${name}")
configure_file("${TARVEL_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${entry}")
