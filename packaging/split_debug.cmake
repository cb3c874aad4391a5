# Splits a program into the stripped program the package installs and its debug information,
# kept as DEBUG_ROOT/.build-id/NN/REST.debug where a debugger looks it up by build id.
#   cmake -DOBJCOPY=... -DREADELF=... -DPROGRAM=... -DSTRIPPED=... -DDEBUG_ROOT=... -P split_debug.cmake
execute_process(COMMAND ${READELF} -n ${PROGRAM} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "${PROGRAM}: no build id (linked without --build-id?)")
endif()
set(debug_file ${DEBUG_ROOT}/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
# Only this build's file: a debug file of an earlier build would ship with the package.
file(REMOVE_RECURSE ${DEBUG_ROOT})
get_filename_component(debug_dir ${debug_file} DIRECTORY)
file(MAKE_DIRECTORY ${debug_dir})
execute_process(COMMAND ${OBJCOPY} --only-keep-debug --compress-debug-sections ${PROGRAM} ${debug_file}
  COMMAND_ERROR_IS_FATAL ANY)
# As Debian's dh_strip: no symbols, no compiler version notes, a link to the debug file.
execute_process(COMMAND ${OBJCOPY} --strip-unneeded --remove-section=.comment
  --add-gnu-debuglink=${debug_file} ${PROGRAM} ${STRIPPED} COMMAND_ERROR_IS_FATAL ANY)
