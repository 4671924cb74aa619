# The real tarvel-mu, end to end: each test runs the executable and checks its exit status,
# standard output and standard error (tests/command/expect.sh; "^$" asks for no output). Lookups run in the source's data
# folder, whose database.xls is then the catalogue.

set(TARVEL_MU_EXPECT ${CMAKE_CURRENT_SOURCE_DIR}/expect.sh)
set(TARVEL_MU_EMPTY_DIR ${CMAKE_CURRENT_BINARY_DIR}/empty)
file(MAKE_DIRECTORY ${TARVEL_MU_EMPTY_DIR})

# tarvel_mu_test(NAME LOCALE DIR EXIT STDOUT STDERR INPUT ARGUMENTS...)
function(tarvel_mu_test name locale dir exit out err input)
  add_test(NAME tarvel_mu.${name}
           COMMAND ${TARVEL_MU_EXPECT} ${exit} "${out}" "${err}" ${input} --
                   env LC_ALL=${locale} LANG=${locale} $<TARGET_FILE:tarvel_mu> ${ARGN}
           WORKING_DIRECTORY ${dir})
endfunction()

set(data ${PROJECT_SOURCE_DIR}/data)
set(point en_US.UTF-8)
set(comma bg_BG.UTF-8)
set(usage "^tarvel-mu: [^\n]+\nRun 'tarvel-mu --help'.\n$")
# The README's worked example: an HEB 200 column 6 m high under an IPE 300 beam of 12 m whose far
# end rests on a roller. Exact values computed independently (bisection in 40 digits).
set(example --column "HEB 200" --lc 600 --right-beam "IPE 300" --lr2 1200)
set(example_words "--column 'HEB 200' --lc 600 --right-beam 'IPE 300' --lr2 1200")

tarvel_mu_test(version ${point} ${data} 0
  "^tarvel-mu ${PROJECT_VERSION}\n$"
  "^$" - --version)
tarvel_mu_test(help ${point} ${data} 0 "^Usage:.*Exit status:" "^$" - --help)

tarvel_mu_test(frame_point ${point} ${data} 0
  "n = 0\\.733497\nμ по БДС = 2\\.46\nμ точно = 2\\.84227\nРазлика = -13\\.3 %\nВНИМАНИЕ: стойността по БДС е с 13\\.3 % по-малка от точната"
  "^$" - ${example})
tarvel_mu_test(frame_comma ${comma} ${data} 0
  "n = 0,733497\nμ по БДС = 2,46\nμ точно = 2,84227\nРазлика = -13,3 %"
  "^$" - ${example})
tarvel_mu_test(frame_continuous_no_mark ${point} ${data} 0
  "μ точно = 2\\.44213\nРазлика = 0\\.9 %\nL_ef по БДС" "^$" - ${example} --far-end continuous)
tarvel_mu_test(json ${comma} ${data} 0
  "^\\{\"n\":0\\.73349719101123[56][0-9]*,\"mu\":2\\.4641964696963[0-9]*,\"mu_text\":\"2,46\",\"mu_exact\":2\\.8422742301[34][0-9]*,\"difference\":-0\\.13301[0-9]*,\"base\":\"hinged\",\"far_end\":\"roller\",\"beams\":1,\"frame\":\"sway\",\"storey\":\"single\",\"spans\":1,\"c_top\":2\\.2004915730337[0-9]*,\"c_bottom\":0,\"p\":null,\"formula\":\"sway-single-hinged\",\"warning\":null,\"verdict\":\"unconservative\",\"l_ef\":1478\\.51788181[0-9]*,\"l_ef_exact\":1705\\.364538[0-9]*\\}\n$"
  "^$" - ${example} --json)
# Both beams and the column on their weak axes (Jy): HEB 200 2003, IPE 80 8.489, IPE 300 603.8.
tarvel_mu_test(json_weak_axes ${point} ${data} 0
  "^\\{\"n\":0\\.159200199700449[0-9]*,.*\"base\":\"fixed\",\"far_end\":\"fixed\",\"beams\":2,.*\"c_bottom\":null,\"p\":null,\"formula\":\"sway-single-fixed\",.*\\}\n$"
  "^$" - --base fixed --far-end fixed --column "HEB 200" --column-axis y --lc 600
  --left-beam "IPE 80" --left-beam-axis y --lr1 300 --right-beam "IPE 300" --right-beam-axis y
  --lr2 1200 --json)

# Exit 1: the window's messages word for word, the catalogue's, and a frame without exact value.
tarvel_mu_test(not_a_number ${point} ${data} 1 "^$"
  "^tarvel-mu: ' 1,5' is not a valid floating point value\n$" - --jc " 1,5" --lc 600 --j2 1 --lr2 1)
tarvel_mu_test(division_by_zero ${point} ${data} 1 "^$"
  "^tarvel-mu: Floating point division by zero\n$" - --jc 0 --lc 600 --j2 1 --lr2 1)
tarvel_mu_test(empty_j ${point} ${data} 1 "^$" "^tarvel-mu: Изберете сечение!\n$" -
  --jc= --lc 600 --j2 1 --lr2 1)
tarvel_mu_test(unknown_section ${point} ${data} 1 "^$"
  "^tarvel-mu: Section 'HEB 201' is not in the catalogue database\\.xls \\(nearest: HEB 200"
  - --column "HEB 201" --lc 600 --j2 1 --lr2 1)
tarvel_mu_test(damaged_catalogue ${point} ${data} 1 "^$" "^tarvel-mu: The file \"\" is invalid\n$"
  - --catalogue ${data}/catalogue.csv --column "HEB 200" --lc 600 --j2 1 --lr2 1)
tarvel_mu_test(endless_catalogue ${point} ${data} 1 "^$"
  "^tarvel-mu: Cannot read file \"/dev/zero\"\\. It goes on past 64 MB, more than any catalogue holds\n$"
  - --catalogue /dev/zero --column "HEB 200" --lc 600 --j2 1 --lr2 1)
tarvel_mu_test(no_catalogue ${point} ${TARVEL_MU_EMPTY_DIR} 1 "^$"
  "^tarvel-mu: No catalogue: there is no database\\.xls in the current folder nor [^\n]+; name one with --catalogue FILE\n$"
  - --column "HEB 200" --lc 600 --j2 1 --lr2 1)
tarvel_mu_test(catalogue_only_when_needed ${point} ${TARVEL_MU_EMPTY_DIR} 0 "μ по БДС = 2\\.24"
  "^$" - --jc 1000 --lc 600 --j2 1000 --lr2 400 --catalogue /nonexistent.xls)
tarvel_mu_test(exact_not_defined ${comma} ${data} 1
  "μ по БДС = 1,73\nμ точно: не е определено\n$" "^tarvel-mu: [^\n]+\n$"
  - --jc 1000 --lc 600 --j2 -1000 --lr2 400)

# Exit 2: usage errors.
tarvel_mu_test(unknown_option ${point} ${data} 2 "^$" "^tarvel-mu: unknown option '--bogus'\n" -
  --bogus)
tarvel_mu_test(member_missing ${point} ${data} 2 "^$" ${usage} - --jc 1 --lc 1 --lr2 1)
tarvel_mu_test(nothing ${point} ${data} 2 "^$" ${usage} -)

# A batch from standard input, separated by semicolons under a decimal comma, with a bad row.
tarvel_mu_test(csv_batch ${comma} ${data} 1
  "^frame;base;far_end;lc;column;column_axis;lr2;right_beam;j2;lr1;j1;n;mu;mu_text;mu_exact;difference;error;c_top;c_bottom;p;formula;warning;verdict;l_ef;l_ef_exact\nA1, end bay;hinged;roller;600;HEB 200;x;1200;IPE 300;;;;0,73349719101123[56][0-9]*;2,46[0-9]*;2,46;2,8422742301[34][0-9]*;-0,133[0-9]*;;2,2004915[0-9]*;0;;sway-single-hinged;;unconservative;1478,5[0-9]*;1705,36[0-9]*\nA2 inner;hinged;continuous;600;HEB 200;;1200;IPE 300;;1200;8356;1,46699438202247[0-9]*;2,24[0-9]*;2,24;[0-9,]+;[0-9,]+;;8,80196[0-9]*;0;;sway-single-hinged;;safe;[0-9,]+;[0-9,]+\nA3;fixed;;600;HEB 200;y;1200;;abc;;;;;;;;'abc' is not a valid floating point value;;;;;;;;\nA4;fixed;;600,0;HEB 200;;1200;;603,8;;;0,05[0-9]*;1,78[0-9]*;1,78;1,885[0-9]*;-0,0549[0-9]*;;0,15900[0-9]*;inf;;sway-single-fixed;;unconservative;1069,3[0-9]*;1131,45[0-9]*\n$"
  "^tarvel-mu: 1 of 4 rows have an error\n$" ${CMAKE_CURRENT_SOURCE_DIR}/frames.csv --csv -)
tarvel_mu_test(csv_folder ${point} ${data} 1 "^$" "^tarvel-mu: cannot open '\\.': it is a folder\n$"
  - --csv .)
tarvel_mu_test(csv_folder_on_input ${point} ${data} 1 "^$"
  "^tarvel-mu: the input cannot be read: [^\n]*\n$" ${data} --csv -)
tarvel_mu_test(csv_missing_file ${point} ${data} 1 "^$" "^tarvel-mu: cannot open 'nothing\\.csv': "
  - --csv nothing.csv)

if(EXISTS /dev/full)
  add_test(NAME tarvel_mu.output_not_written
    COMMAND sh -c "\"$1\" --jc 1 --lc 1 --j2 1 --lr2 1 >/dev/full 2>&1; test $? = 1" sh
            $<TARGET_FILE:tarvel_mu>)
endif()

# A catalogue through a pipe, as a shell's process substitution hands it over.
find_program(BASH bash)
if(BASH)
  add_test(NAME tarvel_mu.catalogue_through_a_pipe
    COMMAND ${BASH} -c "\"$1\" --catalogue <(cat \"$2\") ${example_words} | grep -q '= 2\\.46$'"
            sh $<TARGET_FILE:tarvel_mu> ${data}/database.xls)
  set_tests_properties(tarvel_mu.catalogue_through_a_pipe PROPERTIES ENVIRONMENT LC_ALL=${point})
endif()

# The JSON holds together for a parser, also where the exact value is missing.
find_program(PYTHON3 python3)
if(PYTHON3)
  add_test(NAME tarvel_mu.json_parses
    COMMAND sh -c "\"$1\" --jc 1000 --lc 600 --j2 -1000 --lr2 400 --json | \"$2\" -c 'import json, sys; d = json.load(sys.stdin); assert d[\"mu_exact\"] is None and d[\"error\"] and d[\"mu_text\"] == \"1.73\", d'"
            sh $<TARGET_FILE:tarvel_mu> ${PYTHON3})
  set_tests_properties(tarvel_mu.json_parses PROPERTIES ENVIRONMENT LC_ALL=${point})
endif()
