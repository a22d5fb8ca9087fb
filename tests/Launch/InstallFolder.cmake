# Plays the game's executable from a content folder, and with a session file, whose names hold
# Latin accents, Japanese and a character outside the Basic Multilingual Plane, named on its real
# command line.
#   cmake -DEXE=<executable> -DCONTENT=<content folder> -DWORK=<scratch folder> [-DEMULATOR=<runner>] -P InstallFolder.cmake
set(folder "${WORK}/Jogos de José ゲーム 𝄞")
set(session "${folder}/sessión 日本語 🎮.session")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}/Content")
file(COPY "${CONTENT}/" DESTINATION "${folder}/Content")
file(WRITE "${session}" "0.5 press W\n1.0 release W\n1.5 end\n")
execute_process(COMMAND ${EMULATOR} "${EXE}" -unattended -quiet "-content=${folder}/Content" "-session=${session}" -trace=0
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${WORK}")
if(NOT code EQUAL 0 OR NOT out MATCHES "Summary: [^\n]*pawn KellowCharacter_C")
  message(FATAL_ERROR "exit ${code}\n${out}\n${err}")
endif()
