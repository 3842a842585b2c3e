#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::fltk {

// The paths of the files in the text a drop delivers: one entry per line (CR LF or LF), each a
// "file:" URI ("file:///data/a%20b.dgr", "file://localhost/data/a.dgr"), whose %XX escapes are
// decoded, or a plain path, taken as it is. Empty lines, "#" comment lines of a URI list and
// URIs of other schemes or hosts give nothing.
std::vector<std::string> DroppedPaths(std::string_view text);

}  // namespace platform::fltk
