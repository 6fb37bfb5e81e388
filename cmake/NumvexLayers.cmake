# The engine's layers and the libraries built from them.
#
# The layers, lowest first. A layer's sources may include its own folder and the folders of the layers
# below it, never one above: each layer library is compiled against an include root of its own that
# holds only those folders (links in the build tree), so an upward include does not compile. Layer
# libraries link only downwards. A layer whose folder does not exist yet is left out, so betting/ and
# online/ get their libraries as soon as their folders appear. Files in views/ folders belong to the
# views library, found by their path relative to the source root.
set(NUMVEX_LAYERS support core stats workspace betting online)

# External libraries a layer links when one of its sources includes their header: the header, then
# the CMake target.
set(NUMVEX_EXTERNAL_LIBRARIES
  "thread" "Threads::Threads"
  "curl/curl.h" "CURL::libcurl"
  "xlsxwriter.h" "PkgConfig::XLSXWRITER"
  "muParser.h" "PkgConfig::MUPARSER"
  "dlfcn.h" "DL")

# Libraries the program opens when first needed (support/shared_library.h): their sources see the
# headers, and the programs do not load them at start.
set(NUMVEX_LIBRARIES_OPENED_AT_RUN_TIME "CURL::libcurl" "PkgConfig::XLSXWRITER")

# True when a source file (absolute path) lies in a views/ folder below the source root.
function(numvex_is_view file out_var)
  file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${file}")
  if(relative MATCHES "(^|/)views/")
    set(${out_var} TRUE PARENT_SCOPE)
  else()
    set(${out_var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The sources of a folder below the source root, with or without those in views/ folders.
function(numvex_folder_sources folder want_views out_var)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  set(result "")
  foreach(file ${found})
    numvex_is_view("${file}" is_view)
    if(is_view STREQUAL want_views)
      list(APPEND result "${file}")
    endif()
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# Links target to the external libraries whose headers its sources include.
function(numvex_link_external target visibility)
  get_target_property(sources ${target} SOURCES)
  set(pairs ${NUMVEX_EXTERNAL_LIBRARIES})
  while(pairs)
    list(POP_FRONT pairs header library)
    string(REPLACE "." "\\." pattern "${header}")
    set(used FALSE)
    foreach(source ${sources})
      file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*<${pattern}>")
      if(hits)
        set(used TRUE)
        break()
      endif()
    endforeach()
    if(NOT used)
      continue()
    endif()
    if(library STREQUAL "DL")
      target_link_libraries(${target} ${visibility} ${CMAKE_DL_LIBS})
      continue()
    elseif(library STREQUAL "Threads::Threads")
      find_package(Threads REQUIRED)
    elseif(library STREQUAL "CURL::libcurl")
      find_package(CURL REQUIRED)
    else()
      find_package(PkgConfig REQUIRED)
      string(REGEX REPLACE "^PkgConfig::" "" name "${library}")
      string(TOLOWER "${name}" module)
      if(NOT TARGET ${library})
        pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${module})
      endif()
    endif()
    if(library IN_LIST NUMVEX_LIBRARIES_OPENED_AT_RUN_TIME)
      target_include_directories(${target} SYSTEM ${visibility}
                                 $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    else()
      target_link_libraries(${target} ${visibility} ${library})
    endif()
  endwhile()
endfunction()

# One static library per existing layer, numvex_<layer>, and numvex_engine: every layer, with the
# source root for the programs, the views, the tests and the benchmarks.
function(numvex_add_layers)
  set(below "")
  set(below_targets "")
  foreach(layer ${NUMVEX_LAYERS})
    if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${layer}")
      continue()
    endif()
    list(APPEND below ${layer})
    set(root "${CMAKE_BINARY_DIR}/layers/${layer}")
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}")
    foreach(folder ${below})
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endforeach()
    numvex_folder_sources(${layer} FALSE sources)
    add_library(numvex_${layer} STATIC ${sources})
    target_include_directories(numvex_${layer} PRIVATE "${root}")
    target_compile_definitions(numvex_${layer} PUBLIC NUMVEX_VERSION="${PROJECT_VERSION}")
    if(below_targets)
      target_link_libraries(numvex_${layer} PUBLIC ${below_targets})
    endif()
    numvex_link_external(numvex_${layer} PUBLIC)
    list(PREPEND below_targets numvex_${layer})
  endforeach()
  add_library(numvex_engine INTERFACE)
  target_include_directories(numvex_engine INTERFACE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(numvex_engine INTERFACE ${below_targets})
  set(NUMVEX_PRESENT_LAYERS ${below} PARENT_SCOPE)
endfunction()
