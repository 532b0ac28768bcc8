# Runs the scenario driver on one scenario. With EXPECTED: the output must equal that file byte
# for byte; with STDERR_MATCHES too, standard error must match that regular expression. With
# ERROR_LINE: the driver must stop with status 2, print nothing, and name the line.
execute_process(COMMAND "${DRIVER}" "${SCENARIO}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(DEFINED ERROR_LINE)
    if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "line ${ERROR_LINE}: ")
        message(FATAL_ERROR "expected a parse error on line ${ERROR_LINE}, got status ${status}\n"
                            "stdout: ${out}\nstderr: ${err}")
    endif()
    return()
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the driver failed with status ${status}: ${err}")
endif()
if(DEFINED STDERR_MATCHES AND NOT err MATCHES "${STDERR_MATCHES}")
    message(FATAL_ERROR "standard error does not match ${STDERR_MATCHES}: ${err}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected\n${expected}--- got\n${out}")
endif()
