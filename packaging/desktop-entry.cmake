# Runs at install time: writes the desktop entry with the launcher's absolute path, under the
# prefix actually installed to (also when `cmake --install --prefix` overrides it), and
# installs it. In: TARVEL_DESKTOP_TEMPLATE, TARVEL_DESKTOP_WORK_FILE, TARVEL_LAUNCHER_DIR
# (relative to the prefix), TARVEL_APPLICATIONS_DIR (relative to the prefix).

set(launcher "${CMAKE_INSTALL_PREFIX}/${TARVEL_LAUNCHER_DIR}/tarvel")
if(IS_ABSOLUTE "${TARVEL_LAUNCHER_DIR}")
  set(launcher "${TARVEL_LAUNCHER_DIR}/tarvel")
endif()

# Exec takes a quoted argument: ", `, $ and \ are escaped inside the quotes and % is doubled;
# then, as for every string value, each backslash is written twice.
set(argument "${launcher}")
string(REPLACE "\\" "\\\\" argument "${argument}")
string(REPLACE "\"" "\\\"" argument "${argument}")
string(REPLACE "`" "\\`" argument "${argument}")
string(REPLACE "$" "\\$" argument "${argument}")
string(REPLACE "%" "%%" argument "${argument}")
set(TARVEL_DESKTOP_EXEC "\"${argument}\"")
string(REPLACE "\\" "\\\\" TARVEL_DESKTOP_EXEC "${TARVEL_DESKTOP_EXEC}")
string(REPLACE "\\" "\\\\" TARVEL_DESKTOP_TRY_EXEC "${launcher}")

configure_file("${TARVEL_DESKTOP_TEMPLATE}" "${TARVEL_DESKTOP_WORK_FILE}" @ONLY)
set(applications "${TARVEL_APPLICATIONS_DIR}")
if(NOT IS_ABSOLUTE "${applications}")
  set(applications "${CMAKE_INSTALL_PREFIX}/${applications}")
endif()
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${TARVEL_DESKTOP_WORK_FILE}")
