# The commands the package holds beside the window, named once: the package's description
# (cmake/Package.cmake), the software centres' metadata, the manual page tarvel(1) and the
# package check take them from here. A command is listed when the target that builds it is part
# of the build; its binary is installed to bin/ by cmake/Install.cmake, and its manual page is
# packaging/man/<name>.1.in.
#
#   tarvel_package_command(<name> <target> <what it does, English> <the same in Bulgarian>)
#
# Out: TARVEL_PACKAGE_COMMANDS, the names, and the texts that list them:
#   TARVEL_COMMANDS_DEBIAN     lines of the Debian description, at most 79 columns
#   TARVEL_COMMANDS_METAINFO   <li> items of the metadata's description, English and Bulgarian
#   TARVEL_COMMANDS_BINARIES   <binary> items of the metadata's <provides>
#   TARVEL_COMMANDS_MAN        tagged paragraphs of tarvel(1)
#   TARVEL_COMMANDS_SEE_ALSO   references of tarvel(1)'s SEE ALSO

set(TARVEL_PACKAGE_COMMANDS "")
set(TARVEL_COMMANDS_DEBIAN "")
set(TARVEL_COMMANDS_METAINFO "")
set(TARVEL_COMMANDS_BINARIES "")
set(TARVEL_COMMANDS_MAN "")
set(TARVEL_COMMANDS_SEE_ALSO "")

# The words of text as lines of at most `width` columns, a list.
function(tarvel_wrap out text width)
  string(REGEX REPLACE "[ \t\n]+" ";" words "${text}")
  set(lines "")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line STREQUAL "")
      set(line "${word}")
    elseif(length GREATER width)
      list(APPEND lines "${line}")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  list(APPEND lines "${line}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(tarvel_package_command name target english bulgarian)
  if(NOT TARGET ${target})
    return()
  endif()
  # "  tarvel-mu     what it does", in columns: lines with two leading blanks are kept as
  # written. The package tools add one blank before each line, which makes 80 columns.
  string(LENGTH "${name}" length)
  math(EXPR pad "14 - ${length}")
  string(REPEAT " " ${pad} gap)
  tarvel_wrap(lines "${english}" 63)
  list(JOIN lines "\n                " wrapped)
  set(wrapped "  ${name}${gap}${wrapped}")
  string(REPLACE "-" "\\-" roff "${name}")
  string(REPLACE "-" "\\-" sentence "${english}")
  string(SUBSTRING "${sentence}" 0 1 first)
  string(SUBSTRING "${sentence}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(see_also "${TARVEL_COMMANDS_SEE_ALSO}")
  list(APPEND see_also ".BR ${roff} (1)")
  set(names "${TARVEL_PACKAGE_COMMANDS}")
  list(APPEND names ${name})

  set(TARVEL_PACKAGE_COMMANDS "${names}" PARENT_SCOPE)
  set(TARVEL_COMMANDS_DEBIAN "${TARVEL_COMMANDS_DEBIAN}\n${wrapped}" PARENT_SCOPE)
  set(TARVEL_COMMANDS_METAINFO "${TARVEL_COMMANDS_METAINFO}
      <li>${name}: ${english}.</li>
      <li xml:lang=\"bg\">${name}: ${bulgarian}.</li>" PARENT_SCOPE)
  set(TARVEL_COMMANDS_BINARIES "${TARVEL_COMMANDS_BINARIES}
    <binary>${name}</binary>" PARENT_SCOPE)
  set(TARVEL_COMMANDS_MAN "${TARVEL_COMMANDS_MAN}
.TP
.BR ${roff} (1)
${first}${rest}." PARENT_SCOPE)
  set(TARVEL_COMMANDS_SEE_ALSO "${see_also}" PARENT_SCOPE)
endfunction()

tarvel_package_command(tarvel-mu tarvel_mu
  "the effective-length factor of one frame's column by the standard and exact, from options or for a CSV file of frames, as text, JSON or CSV"
  "коефициентът на изкълчвателна дължина на колоната на една рамка по стандарта и точно, по зададени стойности или за CSV файл с рамки, като текст, JSON или CSV")
# tarvel-frame joins the package as soon as its target tarvel_frame is part of the build.
tarvel_package_command(tarvel-frame tarvel_frame
  "the exact buckling of a regular plane frame as a whole, with every column's effective-length factor"
  "точната загуба на устойчивост на регулярна равнинна рамка като цяло, с коефициента на изкълчвателна дължина на всяка колона")

list(JOIN TARVEL_COMMANDS_SEE_ALSO ",\n" TARVEL_COMMANDS_SEE_ALSO)
