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

# The frame-check model from the command line. Exact values checked against a bisection of the
# buckling equations in Python (plain doubles to 1e-12), written apart from this code: braced
# 0.897655 (c_t = 2n, pinned foot), elastic base 2.29859 (c_t = 3n, c_b = 0.501605) and an
# intermediate column with continuous beams 1.32389 (c_t = c_b = 5.86798).
tarvel_mu_test(braced ${point} ${data} 0
  "^Основа на колоната: става\nДалечен край на ригелите: продължение на рамката\nБрой ригели: 1\nn = 0\\.733497\nμ по БДС = 0\\.89\nμ точно = 0\\.897655\nРазлика = -0\\.7 %\nL_ef по БДС = μ·Lc = 534\\.996 cm\nL_ef точно = 538\\.593 cm\nРамка: с непреместваеми възли, едноетажна рамка\nФормула: braced\np = 0\nc горе = 1\\.46699\nc долу = 0\n$"
  "^$" - ${example} --frame braced --far-end continuous)
tarvel_mu_test(elastic_base ${comma} ${data} 0
  "^Основа на колоната: еластична, S = 1000 kN·m/rad\n.*\nμ по БДС = 1,96\nμ точно = 2,29859\nРазлика = -14,5 %\nВНИМАНИЕ: [^\n]+\nL_ef по БДС = μ·Lc = 1178,99 cm\nL_ef точно = 1379,16 cm\n.*Формула: sway-multi-n-gt-0\\.2-elastic-base\np = 0,0836009\nc горе = 2,20049\nc долу = 0,501605\n$"
  "^$" - ${example} --base elastic --base-stiffness 1000)
set(intermediate --storey intermediate --spans 2 --far-end continuous --jc 5696 --lc 400
  --j1 8356 --lr1 600 --j2 8356 --lr2 600 --lower-j1 8356 --lower-lr1 600 --lower-j2 8356
  --lower-lr2 600 --above-jc 5696 --above-lc 400 --below-jc 5696 --below-lc 400)
tarvel_mu_test(multi_storey_json ${comma} ${data} 0
  "^\\{\"n\":1\\.30399500624219[0-9]*,\"mu\":1\\.23601550018914[0-9]*,\"mu_text\":\"1,24\",\"mu_exact\":1\\.3238871782919[0-9]*,\"difference\":-0\\.066373992847[0-9]*,\"base\":\"joint\",\"far_end\":\"continuous\",\"beams\":2,\"frame\":\"sway\",\"storey\":\"intermediate\",\"spans\":2,\"c_top\":5\\.86797752808988[0-9]*,\"c_bottom\":5\\.86797752808988[0-9]*,\"p\":1\\.30399500624219[0-9]*,\"formula\":\"sway-multi-n-gt-0\\.2\",\"warning\":null,\"verdict\":\"unconservative\",\"l_ef\":494\\.40620007565[0-9]*,\"l_ef_exact\":529\\.5548713167[0-9]*\\}\n$"
  "^$" - ${intermediate} --json)
# Outside the formula's range: the value with the warning, in the text and in JSON.
tarvel_mu_test(range_warning ${point} ${data} 0
  "ПРЕДУПРЕЖДЕНИЕ: Извън обхвата на формулата: n е под 0\\.03, а формулата е дадена за n ≥ 0\\.03\n$"
  "^$" - --storey bottom --base fixed --jc 10000 --lc 300 --j2 100 --lr2 600)
tarvel_mu_test(range_warning_json ${comma} ${data} 0
  "\"warning\":\"Извън обхвата на формулата: n е под 0\\.03, а формулата е дадена за n ≥ 0\\.03\""
  "^$" - --storey bottom --base fixed --jc 10000 --lc 300 --j2 100 --lr2 600 --json)

# The effective lengths beside the window's frame, and no "-0.0 %" for a difference just below 0.
tarvel_mu_test(effective_lengths ${point} ${data} 0
  "\nμ точно = 2\\.84227\n.*\nL_ef по БДС = μ·Lc = 1478\\.52 cm\nL_ef точно = 1705\\.36 cm\n"
  "^$" - ${example})
tarvel_mu_test(no_negative_zero ${point} ${data} 0 "\nРазлика = 0\\.0 %\n" "^$" -
  --far-end continuous --jc 1 --lc 1 --j2 0.2649 --lr2 1)
tarvel_mu_test(empty_catalogue_name ${point} ${data} 1 "^$"
  "^tarvel-mu: --catalogue was given an empty file name; name the catalogue workbook, or leave the option out to use database\\.xls\n$"
  - --catalogue= ${example})

# Exit 1: the model's refusals of numbers.
tarvel_mu_test(negative_base_stiffness ${point} ${data} 1 "^$"
  "^tarvel-mu: Коравината на еластичната основа трябва да е крайно неотрицателно число\n$"
  - ${example} --base elastic --base-stiffness -5)
tarvel_mu_test(base_stiffness_no_number ${comma} ${data} 1 "^$"
  "^tarvel-mu: '1000\\.5' is not a valid floating point value\n$"
  - ${example} --base elastic --base-stiffness 1000.5)

# Exit 2: options that make no sense together, or no sense at all.
function(tarvel_mu_usage name message)
  tarvel_mu_test(${name} ${point} ${data} 2 "^$" "^tarvel-mu: ${message}\nRun 'tarvel-mu --help'\\.\n$"
    - ${ARGN})
endfunction()
set(lower --lower-j2 8356 --lower-lr2 600)
tarvel_mu_usage(base_beside_foot_beams "--base не върви с ригели в долния възел [^\n]+"
  ${example} --storey top --base fixed ${lower})
tarvel_mu_usage(elastic_without_stiffness "--base elastic иска --base-stiffness S[^\n]+"
  ${example} --base elastic)
tarvel_mu_usage(stiffness_without_elastic "--base-stiffness върви само с --base elastic"
  ${example} --base fixed --base-stiffness 1000)
tarvel_mu_usage(below_without_foot_beams "--below-jc и --below-lc [^\n]+"
  ${example} --below-jc 5696 --below-lc 400)
tarvel_mu_usage(upper_storey_on_a_base "--storey top иска ригели в долния възел [^\n]+"
  ${example} --storey top)
tarvel_mu_usage(single_storey_on_beams "--storey single не върви с ригели в долния възел[^\n]+"
  ${example} ${lower})
tarvel_mu_usage(foot_beam_without_length "missing --lower-lr1 L" ${example} --storey top
  --lower-j1 8356)
tarvel_mu_usage(above_without_length "--above-jc иска и --above-lc L" ${example}
  --above-jc 5696)
tarvel_mu_usage(bad_frame "--frame трябва да е sway или braced, а не 'tilted'" ${example}
  --frame tilted)
tarvel_mu_usage(bad_storey "--storey трябва да е single, top, intermediate или bottom, а не 'roof'"
  ${example} --storey roof)
tarvel_mu_usage(bad_spans "--spans трябва да е цяло число от 1 до 1000, а не '0'" ${example}
  --spans 0)
tarvel_mu_usage(model_option_beside_a_batch "--frame does not go with --csv" --csv - --frame
  braced)

# The column's buckling resistance beside μ. HEB 200, 6 m, S235, n = 0.5 (a beam of the column's
# own J at twice its length) on rollers: N_b,y,Rd 389.6 kN with the standard's μ 2.653 against
# 281.0 kN with the exact 3.179 (+38.6 %), hinged; 1139.2 against 1003.5 kN fixed, where the
# weak axis over Lc (744.1 kN) governs both ways. Figures computed apart from this code.
set(resisting --column "HEB 200" --lc 600 --j2 5696 --lr2 1200 --steel S235)
tarvel_mu_test(resistance_both_ways ${comma} ${data} 0
  "\nНосимоспособност на колоната \\(БДС EN 1993-1-1, 6\\.3\\.1\\):\nСтомана S235: fy = 235 N/mm² \\(t = 15,0 mm\\), γM0 = 1,00, γM1 = 1,00\nСечение HEB 200, клас 1: A = 78,08 cm²[^\n]*\nКласове на частите при натиск: стебло c/t = 14,9 → клас 1, пояси c/t = 5,2 → клас 1\nКриви на изкълчване: y–y b, z–z c\n.*С μ по БДС = 2,65:\n  y–y \\(в равнината на рамката\\): Lcr = 1592,0 cm[^\n]*Nb,Rd = 389,6 kN\n  z–z \\(извън равнината\\): Lcr = 600,0 cm[^\n]*\n  Nb,Rd = 389,6 kN \\(y–y\\)\n  NEd/Nb,Rd = 300,0/389,6 = 0,770 ≤ 1: носи\nС точно μ = 3,17898:\n[^\n]*Nb,Rd = 281,0 kN\n.*NEd/Nb,Rd = 300,0/281,0 = 1,067 > 1: НЕ НОСИ\nРазлика в Nb,Rd = \\+38,6 %\n$"
  "^$" - ${resisting} --axial-force 300)
tarvel_mu_test(resistance_fixed_foot ${point} ${data} 0
  "С μ по БДС = 1\\.29:\n[^\n]*Nb,Rd = 1139\\.2 kN\n[^\n]*Nb,Rd = 744\\.1 kN\n  Nb,Rd = 744\\.1 kN \\(z–z\\)\nС точно μ = 1\\.44466:\n[^\n]*Nb,Rd = 1003\\.5 kN\n.*Разлика в Nb,Rd = 0\\.0 %\n$"
  "^$" - ${resisting} --base fixed)
# Class 4, stated with its effective area; the weak axis in the frame's plane; γ_M1 given.
tarvel_mu_test(resistance_class_4 ${point} ${data} 0
  "γM1 = 1\\.10\nСечение IPE 300, клас 4: A = 53\\.81 cm²[^\n]*\nКласове на частите при натиск: стебло c/t = 35\\.0 → клас 4 \\(ρ = 0\\.937\\), пояси c/t = 5\\.3 → клас 1 \\(ρ = 1\\.000\\)\nЕфективно сечение по БДС EN 1993-1-5, 4\\.4, при равномерен натиск: Aeff = 52\\.69 cm²\n.*  z–z \\(в равнината на рамката\\)"
  "^$" - --column "IPE 300" --column-axis y --lc 400 --j2 1000 --lr2 600 --steel S355
  --gamma-m1 1.1)
tarvel_mu_test(resistance_json ${comma} ${data} 0
  ",\"l_ef_exact\":[0-9.]+,\"resistance\":\\{\"steel\":\"S235\",\"f_y\":235,\"class\":1,\"A\":78\\.08[0-9]*,\"A_eff\":null,\"curve_y\":\"b\",\"curve_z\":\"c\",\"chi_y\":0\\.212[0-9]*,\"chi_z\":0\\.4055[0-9]*,\"N_b_Rd_y\":389\\.6[0-9]*,\"N_b_Rd_z\":744\\.07[0-9]*,\"N_b_Rd\":389\\.6[0-9]*,\"utilisation\":null\\},\"resistance_exact\":\\{[^}]*\"N_b_Rd\":281\\.0[0-9]*,\"utilisation\":null\\},\"resistance_difference\":0\\.386[0-9]*\\}\n$"
  "^$" - ${resisting} --json)
# A section the program has no geometry for (a user's catalogue): μ all the same, then the reason.
tarvel_mu_test(resistance_without_geometry ${point} ${data} 1
  "\nμ по БДС = 2\\.35\n.*Носимоспособност на колоната[^\n]*\n  не е изчислена: Няма геометрия за сечение „wide“[^\n]*\n$"
  "^tarvel-mu: Няма геометрия за сечение „wide“[^\n]*\n$"
  - --catalogue ${PROJECT_SOURCE_DIR}/tests/sections/fixtures/row_heights_column_widths_lo.xls
  --column wide --lc 600 --j2 1 --lr2 600 --steel S235)
tarvel_mu_test(resistance_bad_force ${point} ${data} 1 "\nС точно μ|не е изчислена: --axial-force"
  "^tarvel-mu: --axial-force трябва да е число \\(kN\\), а не '300,5'\n$"
  - ${resisting} --axial-force 300,5)
tarvel_mu_usage(steel_with_typed_j
  "--steel иска колоната като сечение от каталога \\(--column\\): за въведено J няма геометрия"
  --jc 5696 --lc 600 --j2 5696 --lr2 1200 --steel S235)
tarvel_mu_usage(unknown_steel "--steel: Непозната стомана „S460“: възможни са S235, S275 и S355\\."
  --column "HEB 200" --lc 600 --j2 5696 --lr2 1200 --steel S460)
tarvel_mu_usage(force_without_steel "--axial-force върви само със --steel" ${example}
  --axial-force 300)
if(PYTHON3)
  add_test(NAME tarvel_mu.resistance_json_fields
    COMMAND sh -c "\"$1\" --column 'IPE 300' --lc 400 --j2 1000 --lr2 600 --steel S355 --axial-force 500 --json | \"$2\" -c 'import json, sys; d = json.load(sys.stdin); f = [\"steel\", \"f_y\", \"class\", \"A\", \"A_eff\", \"curve_y\", \"curve_z\", \"chi_y\", \"chi_z\", \"N_b_Rd_y\", \"N_b_Rd_z\", \"N_b_Rd\", \"utilisation\"]; r, e = d[\"resistance\"], d[\"resistance_exact\"]; assert list(r) == f and list(e) == f, d; assert r[\"class\"] == 4 and abs(r[\"A_eff\"] - 52.69) < 0.005 and r[\"f_y\"] == 355, r; assert abs(r[\"utilisation\"] - 500 / r[\"N_b_Rd\"]) < 1e-12 and e[\"N_b_Rd\"] < r[\"N_b_Rd\"], d'"
            sh $<TARGET_FILE:tarvel_mu> ${PYTHON3}
    WORKING_DIRECTORY ${data})
  set_tests_properties(tarvel_mu.resistance_json_fields PROPERTIES ENVIRONMENT LC_ALL=${point})
endif()
# A batch with a steel column adds the resistance's columns; a row without steel leaves them empty.
tarvel_mu_test(csv_resistance ${point} ${data} 0
  "^column,lc,j2,lr2,steel,axial_force,n,[^\n]*,l_ef_exact,f_y,class,A,A_eff,curve_y,curve_z,chi_y,chi_z,N_b_Rd_y,N_b_Rd_z,N_b_Rd,utilisation,chi_y_exact,chi_z_exact,N_b_Rd_y_exact,N_b_Rd_z_exact,N_b_Rd_exact,utilisation_exact,resistance_difference,resistance_error\nHEB 200,600,5696,1200,S235,300,[^\n]*,235,1,78\\.08[0-9]*,,b,c,[^\n]*,389\\.6[0-9]*,[0-9.]+,[^\n]*,281\\.0[0-9]*,1\\.067[0-9]*,0\\.386[0-9]*,\nHEB 200,600,5696,1200,,,[^\n]*,,,,,,,,,,,,,,,,,,,,\n$"
  "^$" ${CMAKE_CURRENT_SOURCE_DIR}/resistance.csv --csv -)
