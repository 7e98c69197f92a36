# Runs the program in its command-line mode and compares standard output with
# the expected bytes. Called by CTest with PROGRAM, LAYOUT, EXPECTED and ACTUAL,
# and OPTIONS for more arguments.
execute_process(COMMAND ${PROGRAM} --compile ${LAYOUT} ${OPTIONS}
                OUTPUT_FILE ${ACTUAL}
                ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "panelcrew --compile exited with ${result}: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ACTUAL} ${EXPECTED}
                RESULT_VARIABLE different)
if(different)
    file(READ ${ACTUAL} got HEX)
    message(FATAL_ERROR "panelcrew --compile output differs from ${EXPECTED}: ${got}")
endif()
