# WebAssembly for the browser, built with Debian's emscripten (3.1.6): its own toolchain file, and
# what this project and the machine's node need on top of it.

# The programs run under node. Not emscripten's default emulator (set before its file, which then
# leaves it alone): its loader takes node 20's built-in fetch for a browser's and fails to fetch the
# .wasm by its path, so node runs without it.
find_program(POKOPON_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${POKOPON_NODE} --no-experimental-fetch)

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The link runs emscripten's JavaScript optimiser under node, which looks for Debian's node modules
# (acorn) only where Debian's own node looks: a node from elsewhere is told where they are.
set(CMAKE_CXX_LINKER_LAUNCHER /usr/bin/env NODE_PATH=/usr/share/nodejs)

