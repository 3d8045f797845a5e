# Runs the region generator into a scratch folder and checks that the data
# sets under data/ are exactly its output.
#   cmake -DGENERATOR=<regiongen> -DDATEN=<data folder> -DAUSGABE=<scratch> -P regiongen_vergleich.cmake
file(REMOVE_RECURSE "${AUSGABE}")
file(MAKE_DIRECTORY "${AUSGABE}")
execute_process(COMMAND "${GENERATOR}" --ausgabe "${AUSGABE}" --still RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "regiongen failed (${ergebnis})")
endif()
foreach(datei patchtypen.inc pixelkarte.inc wiesen.inc)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DATEN}/${datei}" "${AUSGABE}/${datei}"
                  RESULT_VARIABLE verschieden)
  if(NOT verschieden EQUAL 0)
    message(FATAL_ERROR "data/${datei} differs from the generator's output; regenerate with: regiongen --ausgabe data")
  endif()
endforeach()
