# The subsystem folders of the program; sources are found by folder so a new
# module is one file pair and no build edit.
set(NUMVEX_SUBSYSTEMS core support stats workspace betting online)

function(numvex_collect_sources out_var want_views)
  set(result "")
  foreach(dir ${NUMVEX_SUBSYSTEMS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(f ${found})
      string(FIND "${f}" "/views/" pos)
      if(want_views AND NOT pos EQUAL -1)
        list(APPEND result ${f})
      elseif(NOT want_views AND pos EQUAL -1)
        list(APPEND result ${f})
      endif()
    endforeach()
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
