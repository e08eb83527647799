# cmake -DCXX=<compiler> -DHEADER=<include string> -DLOWER_ROOTS=<a|b> -DUPPER_ROOTS=<a|b>
#       -DWORK_DIR=<dir> -P upward_include.cmake
# A source that includes HEADER must not compile with the lower layer's
# include roots, the header itself not found, and must compile with the
# upper layer's own.
file(MAKE_DIRECTORY "${WORK_DIR}")
set(probe "${WORK_DIR}/probe.cpp")
file(WRITE "${probe}" "#include \"${HEADER}\"\n")

function(compile_with roots_arg result_var output_var)
  string(REPLACE "|" ";" roots "${roots_arg}")
  set(flags)
  foreach(root IN LISTS roots)
    list(APPEND flags "-I${root}")
  endforeach()
  execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only ${flags} "${probe}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${out}" PARENT_SCOPE)
endfunction()

compile_with("${UPPER_ROOTS}" own_result own_output)
if(NOT own_result EQUAL 0)
  message(FATAL_ERROR "\"${HEADER}\" does not build even in its own layer:\n${own_output}")
endif()
compile_with("${LOWER_ROOTS}" lower_result lower_output)
# It must fail because the header itself is out of reach (GCC's and Clang's
# words), not because of something it includes in turn.
string(FIND "${lower_output}" "${HEADER}: No such file" gcc_words)
string(FIND "${lower_output}" "'${HEADER}' file not found" clang_words)
if(lower_result EQUAL 0 OR (gcc_words EQUAL -1 AND clang_words EQUAL -1))
  message(FATAL_ERROR "\"${HEADER}\" is within reach of a lower layer (${LOWER_ROOTS}): the layers leak\n"
                      "${lower_output}")
endif()
message(STATUS "\"${HEADER}\" is out of reach of the lower layer, as it should be")
