# Writes a C++ source that holds compiled message catalogues as byte arrays, so that the programs
# carry their translations with them wherever they are copied.
#   cmake -DOUTPUT=file.cpp -DCATALOGUES="en=/path/en.mo|de=/path/de.mo" -P EmbedCatalogues.cmake
string(REPLACE "|" ";" CATALOGUES "${CATALOGUES}")
set(arrays "")
set(entries "")
foreach(pair ${CATALOGUES})
  string(REPLACE "=" ";" parts "${pair}")
  list(GET parts 0 language)
  list(GET parts 1 file)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n  " bytes "${bytes}")
  string(MAKE_C_IDENTIFIER "${language}" name)
  string(APPEND arrays "const std::uint8_t Catalogue_${name}[] = {\n  ${bytes}};\n")
  string(APPEND entries "      {\"${language}\", Catalogue_${name}},\n")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made at build time from the translations' catalogues.
#include \"app/EmbeddedCatalogues.h\"

#include <iterator>

namespace dgr {

namespace {
${arrays}}  // namespace

std::span<const EmbeddedCatalogue> EmbeddedCatalogues() {
  static const EmbeddedCatalogue catalogues[] = {
${entries}      {\"\", {}}};
  return {catalogues, std::size(catalogues) - 1};
}

}  // namespace dgr
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
