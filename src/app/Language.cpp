/*
 * Picks the embedded message catalogue that matches a language code and installs it for
 * translation, or installs none.
 */
#include "app/Language.h"

#include <optional>

#include "app/EmbeddedCatalogues.h"
#include "platform/system/MessageCatalogue.h"
#include "platform/system/Translation.h"

namespace dgr {

using platform::system::MessageCatalogue;

void UseLanguage(std::string_view language) {
  // Static so the pointer passed to UseCatalogue outlives the call; reset first so an unmatched
  // language drops an earlier catalogue.
  static std::optional<MessageCatalogue> catalogue;
  catalogue.reset();
  for (const EmbeddedCatalogue& embedded : EmbeddedCatalogues())
    if (!language.empty() && embedded.Language == language) catalogue = MessageCatalogue::Read(embedded.Bytes);
  platform::system::UseCatalogue(catalogue ? &*catalogue : nullptr);
}

void UseUserLanguage() { UseLanguage(platform::system::UserLanguage()); }

}  // namespace dgr
