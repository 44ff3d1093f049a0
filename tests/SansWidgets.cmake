# Fails when one of the PROGRAMMES (a ;-list of executables) loads Qt's widget or print-support
# library, as the dynamic loader resolves them (ldd: direct and indirect needs).
foreach(programme ${PROGRAMMES})
  execute_process(COMMAND ldd ${programme} OUTPUT_VARIABLE bibliotheques RESULT_VARIABLE resultat)
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "ldd could not read ${programme}")
  endif()
  if(bibliotheques MATCHES "libQt6(Widgets|PrintSupport)[^ ]*")
    message(FATAL_ERROR "${programme} loads ${CMAKE_MATCH_0}")
  endif()
  message(STATUS "${programme}: no widget library")
endforeach()
