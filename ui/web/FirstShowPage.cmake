# Writes OUT: the page PAGE with the form as its first show leaves it in place of its two marks,
# the style that places it in the head and its elements in the body, as TOOL prints them (run by
# RUN, the emulator of the build's programs).
file(READ ${PAGE} page)
foreach(part style form)
  execute_process(COMMAND ${RUN} ${TOOL} ${part} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  set(mark "<!-- pokopon-page-form ${part} -->")
  string(FIND "${page}" "${mark}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${PAGE} has no ${mark}")
  endif()
  if(part STREQUAL style)
    set(text "<style>\n${text}</style>")
  endif()
  string(REPLACE "${mark}" "${text}" page "${page}")
endforeach()
file(WRITE ${OUT} "${page}")
