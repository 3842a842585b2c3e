#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace dgr {

// A translation of the windows' texts, compiled by msgfmt from po/LANGUAGE.po into the program.
struct EmbeddedCatalogue {
  std::string_view Language;
  std::span<const std::uint8_t> Bytes;
};

// The translations the program was built with, one per language.
std::span<const EmbeddedCatalogue> EmbeddedCatalogues();

}  // namespace dgr
