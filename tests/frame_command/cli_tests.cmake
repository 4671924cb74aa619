# The real tarvel-frame, end to end: each test runs the executable and checks its exit status,
# standard output and standard error with tarvel-mu's tests/command/expect.sh ("^$" asks for no
# output). Look-ups run in the source's data folder, whose database.xls is then the catalogue.

set(TARVEL_FRAME_EXPECT ${PROJECT_SOURCE_DIR}/tests/command/expect.sh)
set(frames ${CMAKE_CURRENT_SOURCE_DIR}/frames)

# tarvel_frame_test(NAME LOCALE EXIT STDOUT STDERR ARGUMENTS...)
function(tarvel_frame_test name locale exit out err)
  add_test(NAME tarvel_frame.${name}
           COMMAND ${TARVEL_FRAME_EXPECT} ${exit} "${out}" "${err}" - --
                   env LC_ALL=${locale} LANG=${locale} $<TARGET_FILE:tarvel_frame> ${ARGN}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/data)
endfunction()

set(point en_US.UTF-8)
set(comma bg_BG.UTF-8)
set(usage "^tarvel-frame: [^\n]+\nВижте 'tarvel-frame --help'.\n$")

tarvel_frame_test(version ${point} 0 "^tarvel-frame ${PROJECT_VERSION}\n$" "^$" --version)
tarvel_frame_test(help ${point} 0 "^Usage:.*FRAME.json.*--window \\[FRAME.json\\].*Exit status:" "^$" --help)

# A symmetric portal of HEB 200 columns (500 cm, N = 500 kN) and an IPE 300 beam of 1000 cm:
# v·tan v = 6n (hinged feet) and v·cot v = −6n (fixed), n = 0.733497; 30-digit roots computed
# apart: hinged λ = 1.583589, μ = 2.442127, N_cr = 791.79; fixed λ = 6.502876, μ = 1.205138,
# N_cr = 3251.44. The code's single-storey formula 2·√(1 + 0.38/n) gives 2.4641965 on hinged feet,
# 0.904 % above.
tarvel_frame_test(portal_point ${point} 0
  "^Критичен коефициент на натоварване λ = 1\\.58359\nФорма на загубата на устойчивост: с преместване на етажите\n.*\n   1   1    500    791\\.8    2\\.442 .*\n   1   2    500    791\\.8    2\\.442 "
  "^$" ${frames}/portal_hinged.json)
tarvel_frame_test(portal_comma ${comma} 0
  "λ = 6,50288\n.*\n   1   1    500   3251,4    1,205 "
  "^$" ${frames}/portal_fixed.json)
tarvel_frame_test(portal_json ${comma} 0
  "^\\{\"load_factor\":1\\.583589423[0-9]*,\"mode\":\"sway\",\"columns\":\\[\\{\"storey\":1,\"line\":1,\"N\":500,\"N_cr\":791\\.7947117[0-9]*,\"mu\":2\\.442126788[0-9]*,\"mu_code\":2\\.4641964696[0-9]*,\"difference\":0\\.00903707[0-9]*\\},\\{\"storey\":1,\"line\":2,[^]]+\\]\\}\n$"
  "^$" ${frames}/portal_hinged.json --json)
tarvel_frame_test(catalogue_option ${point} 0 "λ = 1\\.58359" "^$"
  --catalogue=${PROJECT_SOURCE_DIR}/data/database.xls ${frames}/portal_hinged.json)

# Exit 1: the message names the place in the file.
tarvel_frame_test(missing_file ${point} 1 "^$"
  "^tarvel-frame: '/nonexistent/frame.json' не може да се отвори: [^\n]+\n$"
  /nonexistent/frame.json)
tarvel_frame_test(folder ${point} 1 "^$" "^tarvel-frame: '${frames}' е папка, а не файл\n$"
  ${frames})
tarvel_frame_test(bad_json ${point} 1 "^$"
  "^tarvel-frame: ред 3, колона 33: незавършен обект: липсва „,“ или „}“\n$" ${frames}/missing_comma.json)
tarvel_frame_test(misspelt_key ${point} 1 "^$"
  "^tarvel-frame: storeys\\[0\\]\\.columns\\[1\\]\\.n: непознат ключ \\(познати тук: J, section, axis, N\\)\n$"
  ${frames}/misspelt_key.json)
tarvel_frame_test(unknown_section ${point} 1 "^$"
  "^tarvel-frame: storeys\\[0\\]\\.columns\\[1\\]\\.section: сечението „HEB 210“ го няма в каталога database\\.xls \\(най-близки: HEB 200"
  ${frames}/unknown_section.json)
tarvel_frame_test(mechanism ${point} 1 "^$" "^tarvel-frame: Рамката е механизъм" ${frames}/mechanism.json)
tarvel_frame_test(endless_device ${point} 1 "^$" "^tarvel-frame: '/dev/zero' е по-голям от 16 MB"
  /dev/zero)

# Exit 2: the command line.
tarvel_frame_test(no_file ${point} 2 "^$" "${usage}")
tarvel_frame_test(two_files ${point} 2 "^$" "${usage}" ${frames}/portal_hinged.json ${frames}/portal_fixed.json)
tarvel_frame_test(unknown_option ${point} 2 "^$" "${usage}" --jsn ${frames}/portal_hinged.json)
tarvel_frame_test(catalogue_without_file ${point} 2 "^$" "${usage}" ${frames}/portal_hinged.json --catalogue)

# --steel: N_b,Rd of each catalogue column with both μ (the portal's HEB 200 in S235: 604.2 kN
# with the code's μ, 613.1 kN with the exact one, as worked apart in frame_run_test.cpp), said
# in the locale's separator; the JSON objects beside each column.
tarvel_frame_test(steel_point ${point} 0
  "стомана S235, γM0 = 1\\.00, γM1 = 1\\.00;.*\n   1   1  HEB 200     1    500       604\\.2 y–y  0\\.827    613\\.1 y–y  0\\.815\n"
  "^$" ${frames}/portal_hinged.json --steel S235)
tarvel_frame_test(steel_comma ${comma} 0 "γM1 = 1,10;.*HEB 200     1    500       549,3 y–y  0,910"
  "^$" ${frames}/portal_hinged.json --steel=s235 --gamma-m1 1,1)
tarvel_frame_test(steel_json ${point} 0
  "\"resistance\":\\{\"steel\":\"S355\",\"f_y\":355,\"class\":1,[^}]+\\},\"resistance_exact\":\\{[^}]+\\},\"resistance_error\":null\\}"
  "^$" ${frames}/portal_hinged.json --steel S355 --json)
tarvel_frame_test(steel_unknown ${point} 2 "^$" "^tarvel-frame: --steel: [^\n]+\nВижте"
  ${frames}/portal_hinged.json --steel S460)
tarvel_frame_test(gamma_without_steel ${point} 2 "^$"
  "^tarvel-frame: --gamma-m1 върви само със --steel\n" ${frames}/portal_hinged.json --gamma-m1 1.1)
tarvel_frame_test(gamma_not_positive ${point} 2 "^$"
  "^tarvel-frame: --gamma-m0 трябва да е положително число, а не '0'\n"
  ${frames}/portal_hinged.json --steel S235 --gamma-m0 0)
