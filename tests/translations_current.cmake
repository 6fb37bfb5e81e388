# The update of the language modules keeps every translation: lupdate runs over the code into a copy of
# each module source, and no entry of the source may become vanished or obsolete (a text the code no longer
# shows to lupdate, so lrelease would leave its translation out).
file(GLOB modules ${SOURCE_DIR}/translations/Numvex_6aus49_*.ts)
string(REPLACE "|" ";" arguments "${LUPDATE_ARGUMENTS}")
foreach(module ${modules})
  get_filename_component(name ${module} NAME)
  set(copy ${WORK_DIR}/${name})
  file(MAKE_DIRECTORY ${WORK_DIR})
  configure_file(${module} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${arguments} -ts ${copy}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}${err}")
  endif()
  file(READ ${module} before)
  file(READ ${copy} after)
  string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" dropped_before "${before}")
  string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" dropped_after "${after}")
  list(LENGTH dropped_before count_before)
  list(LENGTH dropped_after count_after)
  if(NOT count_after EQUAL count_before)
    message(FATAL_ERROR "${name}: the update would drop translations (${count_before} -> ${count_after} "
      "vanished entries); compare ${copy} with the source:\n${out}")
  endif()
endforeach()
