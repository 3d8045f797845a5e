# Runs a data generator into a scratch folder and checks that the data sets
# under data/ are exactly its output.
#   cmake -DGENERATOR=<generator> -DDATEN=<data folder> -DAUSGABE=<scratch>
#         [-DDATEIEN=<files>] [-DHINWEIS=<name>] -P daten_vergleich.cmake
file(REMOVE_RECURSE "${AUSGABE}")
file(MAKE_DIRECTORY "${AUSGABE}")
if(NOT DEFINED DATEIEN)
  set(DATEIEN patchtypen.inc pixelkarte.inc wiesen.inc)
  set(HINWEIS "regiongen")
  set(ARGUMENTE --still)
endif()
execute_process(COMMAND "${GENERATOR}" --ausgabe "${AUSGABE}" ${ARGUMENTE} RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "${HINWEIS} failed (${ergebnis})")
endif()
foreach(datei IN LISTS DATEIEN)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DATEN}/${datei}" "${AUSGABE}/${datei}"
                  RESULT_VARIABLE verschieden)
  if(NOT verschieden EQUAL 0)
    message(FATAL_ERROR "data/${datei} differs from the generator's output; regenerate with: ${HINWEIS} --ausgabe data")
  endif()
endforeach()
