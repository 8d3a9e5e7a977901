# The application's icon at each size a platform asks for, painted at build time by pokopon-icon
# (tools/icon: the game's own sprite painter at each size), so that no picture is kept beside the
# sprites to drift from them. A cross build paints with the tool built for the machine that
# builds, in a build tree of its own (tools/icon-host).
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(POKOPON_ICON_TOOL ${CMAKE_BINARY_DIR}/icon-tool/tools/icon/pokopon-icon)
  ExternalProject_Add(pokopon_icon_tool
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/icon-host
    BINARY_DIR ${CMAKE_BINARY_DIR}/icon-tool
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target pokopon-icon
    # Its own build sees whether the drawing changed.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${POKOPON_ICON_TOOL}
    INSTALL_COMMAND "")
  set(pokopon_icon_tool_depends pokopon_icon_tool ${POKOPON_ICON_TOOL})
else()
  set(POKOPON_ICON_TOOL $<TARGET_FILE:pokopon-icon>)
  set(pokopon_icon_tool_depends pokopon-icon)
endif()

# Paints the icon SIZE pixels square into OUTPUT; MASKABLE for one that a home screen may cut to a
# circle:
#   pokopon_paint_icon(OUTPUT SIZE [MASKABLE])
function(pokopon_paint_icon output size)
  cmake_parse_arguments(PARSE_ARGV 2 arg "MASKABLE" "" "")
  set(shape)
  if(arg_MASKABLE)
    set(shape --maskable)
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${POKOPON_ICON_TOOL} ${shape} ${size} ${output}
    DEPENDS ${pokopon_icon_tool_depends}
    COMMENT "Painting the ${size}-pixel icon ${shape}"
    VERBATIM)
endfunction()
