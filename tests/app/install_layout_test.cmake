# Installs the build into a fresh folder whose name holds a space and checks what a Linux desktop
# and the program rely on: the files where the desktop looks for them, a valid desktop entry that
# names the launcher and the data folder, and a launcher that runs the program in the right
# folder: the installed data folder, whether it is called directly, through a link from another
# folder, or after the whole tree was moved; or the current folder when that holds a catalogue of
# its own. A stand-in that prints its working folder takes the program's place for the launcher
# checks.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DDESKTOP_FILE_VALIDATE=...] -P this

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/install tree")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

# The layout.
set(desktop_entry share/applications/bg.tarvel.Tarvel.desktop)
foreach(file bin/tarvel bin/tarvel-mu libexec/tarvel/tarvel ${desktop_entry}
             share/icons/hicolor/16x16/apps/tarvel.png share/icons/hicolor/32x32/apps/tarvel.png
             share/icons/hicolor/48x48/apps/tarvel.png share/icons/hicolor/scalable/apps/tarvel.svg
             share/metainfo/bg.tarvel.Tarvel.metainfo.xml share/man/man1/tarvel.1.gz
             share/doc/tarvel/copyright share/doc/tarvel/changelog.gz)
  if(NOT EXISTS "${prefix}/${file}")
    message(SEND_ERROR "not installed: ${file}")
  endif()
endforeach()

# The data folder holds the catalogue and the scheme pictures of the source tree, nothing else.
file(GLOB source_data RELATIVE "${SOURCE_DIR}/data" "${SOURCE_DIR}/data/*")
list(FILTER source_data INCLUDE REGEX "^(database\\.xls|n.*\\.bmp)$")
file(GLOB installed_data RELATIVE "${prefix}/share/tarvel/data" "${prefix}/share/tarvel/data/*")
list(SORT source_data)
list(SORT installed_data)
if(NOT source_data STREQUAL installed_data)
  message(SEND_ERROR "data folder holds '${installed_data}' instead of '${source_data}'")
endif()

# The desktop entry names the launcher by its absolute path, quoted for the space, and starts it
# in the data folder.
file(READ "${prefix}/${desktop_entry}" entry)
string(FIND "${entry}" "\nExec=\"${prefix}/bin/tarvel\"\n" exec_at)
if(exec_at EQUAL -1)
  message(SEND_ERROR "the desktop entry does not start ${prefix}/bin/tarvel:\n${entry}")
endif()
foreach(line "Path=${prefix}/share/tarvel/data\n" "Name=Tarvel" "Icon=tarvel" "Categories=Science;Engineering;" "Comment=" "Comment[bg]=")
  string(FIND "${entry}" "\n${line}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the desktop entry has no line ${line}")
  endif()
endforeach()
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${prefix}/${desktop_entry}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "desktop-file-validate: ${output}")
  endif()
endif()

# The launcher, with a stand-in for the program.
file(WRITE "${prefix}/libexec/tarvel/tarvel" "#!/bin/sh\npwd -P\n")
file(CHMOD "${prefix}/libexec/tarvel/tarvel" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Runs the launcher from the folder start; the stand-in must run in the folder expected, and the
# launcher's messages must match the pattern said.
function(expect_working_folder launcher start expected said what)
  file(REAL_PATH "${expected}" expected)
  execute_process(COMMAND "${launcher}" WORKING_DIRECTORY "${start}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE folder ERROR_VARIABLE errors
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0 OR NOT folder STREQUAL expected)
    message(SEND_ERROR "${what}: ran in '${folder}' (exit ${result}) instead of '${expected}' ${errors}")
  endif()
  if(NOT errors MATCHES "${said}")
    message(SEND_ERROR "${what}: the launcher said '${errors}', not matching '${said}'")
  endif()
endfunction()

function(expect_data_folder launcher tree what)
  expect_working_folder("${launcher}" "${WORK_DIR}" "${tree}/share/tarvel/data" "^$" "${what}")
endfunction()

expect_data_folder("${prefix}/bin/tarvel" "${prefix}" "launcher called directly")

# A folder with a catalogue of its own is worked in, with or without its scheme pictures; the
# pictures it lacks are named. A folder with only pictures is not.
set(own "${WORK_DIR}/own catalogue")
file(MAKE_DIRECTORY "${own}")
file(TOUCH "${own}/database.xls" "${own}/n1.bmp" "${own}/n2a.bmp")
expect_working_folder("${prefix}/bin/tarvel" "${own}" "${own}"
                      " n1a\\.bmp n2\\.bmp; copy them there with: cp '[^']*/share/tarvel/data'/n\\*\\.bmp \\."
                      "own catalogue without two pictures")
file(TOUCH "${own}/n1a.bmp" "${own}/n2.bmp")
expect_working_folder("${prefix}/bin/tarvel" "${own}" "${own}" "^$" "own catalogue and pictures")
file(REMOVE "${own}/database.xls")
expect_working_folder("${prefix}/bin/tarvel" "${own}" "${prefix}/share/tarvel/data" "^$"
                      "pictures without a catalogue")
file(MAKE_DIRECTORY "${own}/database.xls")
expect_working_folder("${prefix}/bin/tarvel" "${own}" "${prefix}/share/tarvel/data" "^$"
                      "a folder named database.xls")

file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere/bin")
file(CREATE_LINK "${prefix}/bin/tarvel" "${WORK_DIR}/elsewhere/bin/tarvel" SYMBOLIC)
expect_data_folder("${WORK_DIR}/elsewhere/bin/tarvel" "${prefix}" "absolute link")
file(CREATE_LINK "../../install tree/bin/tarvel" "${WORK_DIR}/elsewhere/bin/relative" SYMBOLIC)
expect_data_folder("${WORK_DIR}/elsewhere/bin/relative" "${prefix}" "relative link")

file(RENAME "${prefix}" "${WORK_DIR}/moved")
expect_data_folder("${WORK_DIR}/moved/bin/tarvel" "${WORK_DIR}/moved" "moved tree")

# tarvel-mu finds the installed catalogue relative to itself, from a folder without one.
execute_process(COMMAND "${WORK_DIR}/moved/bin/tarvel-mu" --column "HEB 200" --lc 600
                        --right-beam "IPE 300" --lr2 1200 --json
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "\"mu_text\":\"2[.,]46\"")
  message(SEND_ERROR "tarvel-mu in the moved tree (exit ${result}): ${output}")
endif()
