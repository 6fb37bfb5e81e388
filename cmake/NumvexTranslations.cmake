# Language modules. translations/Numvex_6aus49_<ABBR>.ts become Numvex_6aus49_<ABBR>.lng beside the
# program (Qt .qm files made by lrelease); numvex-ts-check refuses a translation whose placeholders differ
# from the Russian text, so such a module fails the build. Qt's own Russian texts that a user meets most
# (translations/qt_fallback_ru.ts) are built into the program for systems without qt6-translations-l10n.
add_executable(numvex-ts-check tools/ts_check.cpp)
target_link_libraries(numvex-ts-check PRIVATE numvex_engine)

if(NOT NUMVEX_WITH_VIEWS)
  return()
endif()

find_program(NUMVEX_LRELEASE NAMES lrelease lrelease-qt6
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/bin /usr/lib/qt6/libexec REQUIRED)
find_program(NUMVEX_LUPDATE NAMES lupdate lupdate-qt6
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/bin /usr/lib/qt6/libexec)

# Checks the placeholders of ts and compiles it into output.
function(numvex_translation ts output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND numvex-ts-check ${ts}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${NUMVEX_LRELEASE} -silent ${ts} -qm ${output}
    DEPENDS ${ts} numvex-ts-check
    COMMENT "Translation ${output}"
    VERBATIM)
endfunction()

file(GLOB NUMVEX_MODULE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/Numvex_6aus49_*.ts)
set(NUMVEX_MODULES "")
foreach(ts ${NUMVEX_MODULE_SOURCES})
  get_filename_component(name ${ts} NAME_WE)
  numvex_translation(${ts} ${CMAKE_BINARY_DIR}/${name}.lng)
  list(APPEND NUMVEX_MODULES ${CMAKE_BINARY_DIR}/${name}.lng)
endforeach()
add_custom_target(numvex_language_modules ALL DEPENDS ${NUMVEX_MODULES})
add_dependencies(Numvex_6aus49 numvex_language_modules)

numvex_translation(${CMAKE_SOURCE_DIR}/translations/qt_fallback_ru.ts ${CMAKE_BINARY_DIR}/qt_fallback_ru.qm)
qt_add_resources(numvex_views numvex_qt_fallback PREFIX /translations BASE ${CMAKE_BINARY_DIR}
  FILES ${CMAKE_BINARY_DIR}/qt_fallback_ru.qm)

# `cmake --build build --target numvex_update_translations` brings every module source up to date with
# the texts of the code (tr() in the views, TranslateText and TranslatableText in the engine); without
# any module source it starts the English one. "-I ." lets lupdate read the headers, so the contexts are
# the classes' full names as tr() looks them up ("numvex::TLanguageMenu").
if(NUMVEX_LUPDATE)
  set(sources ${NUMVEX_MODULE_SOURCES})
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/translations/Numvex_6aus49_ENU.ts)
  endif()
  # Run from the source folder; the action tables mark their texts with QT_TRANSLATE_NOOP in the context
  # "numvex::TActionLine", where the table translates them.
  set(NUMVEX_LUPDATE_ARGUMENTS -I . -locations relative
    -tr-function-alias translate+=TranslateText,QT_TRANSLATE_NOOP+=TranslatableText
    ${NUMVEX_PRESENT_LAYERS} app)
  add_custom_target(numvex_update_translations
    COMMAND ${NUMVEX_LUPDATE} ${NUMVEX_LUPDATE_ARGUMENTS} -ts ${sources}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    VERBATIM)
endif()
