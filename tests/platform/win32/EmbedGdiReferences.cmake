# Writes the GDI reference pictures of DIRECTORY into OUTPUT as a C++ table (GdiReferences.h), so
# that the Windows tests carry them wherever they run, whatever drive the sources are on.
file(GLOB pictures ${DIRECTORY}/*.txt)
list(SORT pictures)
set(table "")
foreach(picture IN LISTS pictures)
  get_filename_component(name ${picture} NAME_WE)
  file(READ ${picture} text)
  string(APPEND table "    {\"${name}\", R\"picture(${text})picture\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new
  "// Made by tests/platform/win32/EmbedGdiReferences.cmake from tests/platform/gdi-reference.\n"
  "#include \"GdiReferences.h\"\n\n"
  "namespace pokopon::testing {\n\n"
  "const std::vector<GdiReference>& GdiReferences() {\n"
  "    static const std::vector<GdiReference> references = {\n${table}    };\n"
  "    return references;\n"
  "}\n\n"
  "} // namespace pokopon::testing\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
