#pragma once

#include <string>

#include "diagram_file/DiagramFile.h"

namespace dgr {

// Sets one header field of file from "NAME=VALUE", NAME as the "header" object of `info --json`
// names it. A whole-number field takes a decimal or 0x-prefixed hexadecimal value within its type;
// a float field takes any value strtof reads, "inf" and "nan" included. Throws
// std::invalid_argument naming what is wrong.
void SetHeaderField(DiagramFile& file, const std::string& assignment);

// The names SetHeaderField knows, separated by ", ".
std::string HeaderFieldNames();

}  // namespace dgr
