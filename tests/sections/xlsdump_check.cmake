# Runs xlsdump on a fixture and on a missing file, and checks what it prints and returns.
execute_process(COMMAND ${XLSDUMP} --decimal-separator , ${FIXTURE}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected "rows\t2\ncols\t1\n0\t0\tfirst line\\r\\nsecond line\n1\t0\ta\\r\\nb\n")
if(NOT code EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "xlsdump printed (exit ${code}):\n${out}${err}\nexpected:\n${expected}")
endif()

execute_process(COMMAND ${XLSDUMP} ${MISSING}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "^Cannot open file \"${MISSING}\"\\. ")
  message(FATAL_ERROR "xlsdump on a missing file: exit ${code}, stdout '${out}', stderr '${err}'")
endif()
