# Writes OUT: the page PAGE with its style sheet (STYLE) and its script (SCRIPT) written into it in
# place of the links to them, and the tab's icon (ICON, a PNG) as a data: address.
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
# A script's text may not hold "</script" inside a <script> element.
string(REPLACE "</script" "<\\/script" script "${script}")
# The module is in the script: there is no file to fetch ahead.
string(REGEX REPLACE "<!-- The module is fetched[^\n]*\n<link rel=\"preload\" href=\"pokopon.wasm\"[^\n]*\n" "" page "${page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${style}</style>" page "${page}")
string(FIND "${page}" "<script src=\"pokopon.js\"></script>" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no <script src=\"pokopon.js\">")
endif()
string(REPLACE "<script src=\"pokopon.js\"></script>" "<script>\n${script}</script>" page "${page}")
execute_process(COMMAND base64 -w0 ${ICON} OUTPUT_VARIABLE icon COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "</head>" "<link rel=\"icon\" href=\"data:image/png;base64,${icon}\" sizes=\"32x32\">\n</head>" page "${page}")
file(WRITE ${OUT} "${page}")
