# Runs the command after "--" with LANG and LC_ALL set to LOCALE (e.g. it_IT.UTF-8), and fails
# unless the C library's decimal point is then DECIMAL_POINT. A locale the system lacks is built
# once into LOCALE_DIR with localedef, which needs no root, and found there through LOCPATH. Where
# it cannot be built (no localedef, or no locale sources: Debian's "locales" package), prints
# "SKIP: " and the reason, and the test is reported as skipped.
#
#   cmake -DLOCALE=it_IT.UTF-8 -DDECIMAL_POINT=, -DLOCALE_DIR=DIR -P RunInLocale.cmake -- COMMAND...

set(command)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
    if(after_dashes)
        list(APPEND command "${CMAKE_ARGV${i}}")
    elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()
if("${LOCALE}" STREQUAL "" OR "${DECIMAL_POINT}" STREQUAL "" OR "${LOCALE_DIR}" STREQUAL ""
   OR "${command}" STREQUAL "")
    message(FATAL_ERROR "usage: cmake -DLOCALE=L -DDECIMAL_POINT=C -DLOCALE_DIR=DIR "
                        "-P RunInLocale.cmake -- COMMAND...")
endif()

find_program(LOCALE_PROGRAM locale)
if(NOT LOCALE_PROGRAM)
    message("SKIP: no 'locale' program to check ${LOCALE} with")
    return()
endif()

# Sets `var` to the C library's decimal point under LOCALE with the environment `env`, or to ""
# when the C library cannot load LOCALE (it then warns and falls back to "C").
function(decimal_point_under var)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=${LOCALE} LC_ALL=${LOCALE} ${ARGN}
                            ${LOCALE_PROGRAM} -k decimal_point
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    set(point "")
    if(status EQUAL 0 AND err STREQUAL "" AND out MATCHES "decimal_point=\"([^\"]*)\"")
        set(point "${CMAKE_MATCH_1}")
    endif()
    set(${var} "${point}" PARENT_SCOPE)
endfunction()

# The system's own copy first; LOCPATH would hide it.
set(env)
decimal_point_under(point)
if(point STREQUAL "")
    set(env LOCPATH=${LOCALE_DIR})
    decimal_point_under(point ${env})
endif()
if(point STREQUAL "")
    find_program(LOCALEDEF localedef)
    if(NOT LOCALEDEF)
        message("SKIP: ${LOCALE} is not installed and there is no localedef to build it")
        return()
    endif()
    if(NOT LOCALE MATCHES "^([^.]+)\\.(.+)$")
        message(FATAL_ERROR "LOCALE must be NAME.CHARSET, not '${LOCALE}'")
    endif()
    set(source "${CMAKE_MATCH_1}")
    set(charset "${CMAKE_MATCH_2}")
    # Built beside its final place and moved there in one step: tests in parallel may race here,
    # and a half-written locale must never be found.
    string(RANDOM LENGTH 8 tag)
    set(partial "${LOCALE_DIR}/${LOCALE}.partial-${tag}")
    file(MAKE_DIRECTORY "${LOCALE_DIR}")
    execute_process(COMMAND ${LOCALEDEF} -i ${source} -f ${charset} "${partial}"
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    # Status 1 is warnings only, with the locale written. The move fails when another test has
    # moved its copy there first (a directory is not renamed over a full one); either will do.
    if(status EQUAL 0 OR status EQUAL 1)
        file(RENAME "${partial}" "${LOCALE_DIR}/${LOCALE}" RESULT ignored)
    endif()
    file(REMOVE_RECURSE "${partial}")
    decimal_point_under(point ${env})
    if(point STREQUAL "")
        string(STRIP "${err}" err)
        message("SKIP: cannot build ${LOCALE} with localedef (status ${status}; its sources come "
                "with Debian's 'locales' package): ${err}")
        return()
    endif()
endif()
if(NOT point STREQUAL DECIMAL_POINT)
    message(FATAL_ERROR "${LOCALE} has the decimal point '${point}', not '${DECIMAL_POINT}'")
endif()

message("${LOCALE}: the C library's decimal point is '${point}'")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=${LOCALE} LC_ALL=${LOCALE} ${env} ${command}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed under ${LOCALE} with status ${status}")
endif()
