# Installs the build into a fresh folder whose name holds a space and checks what a Linux desktop
# and the program rely on: the files where the desktop looks for them, a valid desktop entry that
# names the launcher, and a launcher that runs the program in the data folder, whether it is
# called directly, through a link from another folder, or after the whole tree was moved. A
# stand-in that prints its working folder takes the program's place for the launcher checks.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DDESKTOP_FILE_VALIDATE=...] -P this

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/install tree")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

# The layout.
foreach(file bin/tarvel libexec/tarvel/tarvel share/applications/tarvel.desktop
             share/icons/hicolor/16x16/apps/tarvel.png share/icons/hicolor/32x32/apps/tarvel.png
             share/icons/hicolor/48x48/apps/tarvel.png share/icons/hicolor/scalable/apps/tarvel.svg)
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

# The desktop entry names the launcher by its absolute path, quoted for the space.
file(READ "${prefix}/share/applications/tarvel.desktop" entry)
string(FIND "${entry}" "\nExec=\"${prefix}/bin/tarvel\"\n" exec_at)
if(exec_at EQUAL -1)
  message(SEND_ERROR "the desktop entry does not start ${prefix}/bin/tarvel:\n${entry}")
endif()
foreach(line "Name=Tarvel" "Icon=tarvel" "Categories=Science;Engineering;" "Comment=" "Comment[bg]=")
  string(FIND "${entry}" "\n${line}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the desktop entry has no line ${line}")
  endif()
endforeach()
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${prefix}/share/applications/tarvel.desktop"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "desktop-file-validate: ${output}")
  endif()
endif()

# The launcher, with a stand-in for the program.
file(WRITE "${prefix}/libexec/tarvel/tarvel" "#!/bin/sh\npwd -P\n")
file(CHMOD "${prefix}/libexec/tarvel/tarvel" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(expect_data_folder launcher tree what)
  file(REAL_PATH "${tree}/share/tarvel/data" expected)
  execute_process(COMMAND "${launcher}" WORKING_DIRECTORY "${WORK_DIR}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE folder ERROR_VARIABLE errors
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0 OR NOT folder STREQUAL expected)
    message(SEND_ERROR "${what}: ran in '${folder}' (exit ${result}) instead of '${expected}' ${errors}")
  endif()
endfunction()

expect_data_folder("${prefix}/bin/tarvel" "${prefix}" "launcher called directly")

file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere/bin")
file(CREATE_LINK "${prefix}/bin/tarvel" "${WORK_DIR}/elsewhere/bin/tarvel" SYMBOLIC)
expect_data_folder("${WORK_DIR}/elsewhere/bin/tarvel" "${prefix}" "absolute link")
file(CREATE_LINK "../../install tree/bin/tarvel" "${WORK_DIR}/elsewhere/bin/relative" SYMBOLIC)
expect_data_folder("${WORK_DIR}/elsewhere/bin/relative" "${prefix}" "relative link")

file(RENAME "${prefix}" "${WORK_DIR}/moved")
expect_data_folder("${WORK_DIR}/moved/bin/tarvel" "${WORK_DIR}/moved" "moved tree")
