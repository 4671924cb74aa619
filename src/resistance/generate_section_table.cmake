# Writes the C++ table of section geometry from the section facts file (sections.csv beside this
# script), so that no dimension is typed by hand. Run by the build:
#   cmake -DFACTS=<sections.csv> -DOUTPUT=<section_table_data.cpp> -P generate_section_table.cmake
#
# The facts file has a header row naming its columns; columns are found by name. Every field that
# the table takes must be a plain decimal number (t_mm may be empty for I sections); anything else
# stops the build with the line that holds it, rather than compile a wrong table.

cmake_minimum_required(VERSION 3.25) # empty list elements kept: t_mm is empty for I sections

if(NOT DEFINED FACTS OR NOT DEFINED OUTPUT)
  message(FATAL_ERROR "generate_section_table.cmake needs -DFACTS=... and -DOUTPUT=...")
endif()

# CMake splits lists at semicolons and keeps those inside brackets together. The source column
# holds semicolons, which the table does not need: they become spaces before the file is split
# into lines and fields. A bracket, a quote or a backslash would still mislead the split, and the
# facts file has none: refuse the file rather than misread it.
file(READ "${FACTS}" text)
foreach(bad "\"" "[" "]" "\\")
  string(FIND "${text}" "${bad}" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "${FACTS}: holds a quote, bracket or backslash")
  endif()
endforeach()
string(REPLACE ";" " " text "${text}")
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
list(LENGTH lines lineCount)
if(lineCount LESS 2)
  message(FATAL_ERROR "${FACTS}: no rows after the header")
endif()

function(split_fields line outVar)
  string(REPLACE "," ";" fields "${line}")
  set(${outVar} "${fields}" PARENT_SCOPE)
endfunction()

list(GET lines 0 header)
split_fields("${header}" headerFields)
list(LENGTH headerFields fieldCount)
foreach(name family designation h_mm b_mm tw_mm tf_mm r_mm t_mm Iy_cm4 Iz_cm4)
  list(FIND headerFields ${name} index_${name})
  if(index_${name} LESS 0)
    message(FATAL_ERROR "${FACTS}:1: no column \"${name}\"")
  endif()
endforeach()

set(number "^[0-9]+(\\.[0-9]+)?$")
set(rows "")
set(count 0)
math(EXPR last "${lineCount} - 1")
foreach(n RANGE 1 ${last})
  list(GET lines ${n} line)
  math(EXPR lineNumber "${n} + 1")
  if(line STREQUAL "")
    continue()
  endif()
  split_fields("${line}" fields)
  list(LENGTH fields have)
  if(NOT have EQUAL fieldCount)
    message(FATAL_ERROR "${FACTS}:${lineNumber}: ${have} fields where the header has ${fieldCount}")
  endif()
  foreach(name family designation h_mm b_mm tw_mm tf_mm r_mm t_mm Iy_cm4 Iz_cm4)
    list(GET fields ${index_${name}} ${name})
  endforeach()

  if(family MATCHES "^(HEA|HEB|IPE)$")
    set(required h_mm b_mm tw_mm tf_mm r_mm Iy_cm4 Iz_cm4)
    set(t_mm 0)
  elseif(family MATCHES "^(SHS|RHS)$")
    set(required h_mm b_mm r_mm t_mm Iy_cm4 Iz_cm4)
    set(tw_mm 0)
    set(tf_mm 0)
  else()
    message(FATAL_ERROR "${FACTS}:${lineNumber}: unknown family \"${family}\"")
  endif()
  if(NOT designation MATCHES "^[A-Za-z0-9 .x]+$")
    message(FATAL_ERROR "${FACTS}:${lineNumber}: designation \"${designation}\"")
  endif()
  foreach(name ${required})
    if(NOT "${${name}}" MATCHES "${number}")
      message(FATAL_ERROR "${FACTS}:${lineNumber}: ${name} \"${${name}}\" is not a number")
    endif()
  endforeach()
  # Every value as a double literal, digits as written in the file.
  foreach(name h_mm b_mm tw_mm tf_mm r_mm t_mm Iy_cm4 Iz_cm4)
    if(NOT "${${name}}" MATCHES "\\.")
      set(${name} "${${name}}.0")
    endif()
  endforeach()

  string(APPEND rows
    "    {.family = SectionFamily::${family}, .designation = \"${designation}\", "
    ".h = ${h_mm}, .b = ${b_mm}, .tw = ${tw_mm}, .tf = ${tf_mm}, .r = ${r_mm}, .t = ${t_mm}, "
    ".iy = ${Iy_cm4}, .iz = ${Iz_cm4}},\n")
  math(EXPR count "${count} + 1")
endforeach()

set(content "// Generated from sections.csv by generate_section_table.cmake at build time. Do not edit.

#include \"resistance/section_table.h\"

namespace tarvel::resistance {

namespace {

constexpr SectionGeometry kSections[${count}] = {
${rows}};

} // namespace

std::span<const SectionGeometry> sectionTable()
{
    return kSections;
}

} // namespace tarvel::resistance
")

# Rewrite only on a change, so that an unchanged table compiles once.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
