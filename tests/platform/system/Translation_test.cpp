/*
 * Checks reading gettext message catalogues and the helpers built on them. Each test builds a
 * catalogue in memory from Entries with CatalogueBytes, reads it with MessageCatalogue::Read and,
 * for Tr and TrFormat, installs it with UseCatalogue. TearDown installs nullptr again, so no test
 * leaves a catalogue behind for the next. Damaged copies of the same bytes check that Read refuses
 * them. RequestedLanguage is given a made-up environment through a lookup function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/MessageCatalogue.h"
#include "platform/system/Translation.h"

using platform::system::MessageCatalogue;
using platform::system::RequestedLanguage;
using platform::system::Tr;
using platform::system::TrFormat;
using platform::system::UseCatalogue;

namespace {

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(value >> (8 * i));
}

// A catalogue laid out as msgfmt lays it out: header, the two tables, then the strings, each
// ended by a NUL; the originals sorted by their bytes.
std::vector<std::uint8_t> CatalogueBytes(std::map<std::string, std::string> entries) {
  const std::uint32_t count = std::uint32_t(entries.size());
  const std::uint32_t originals = 28;
  // The header is 28 bytes, then the originals' table of 8-byte pairs (length, offset), then the
  // translations' table, then the strings. With the 6 Entries, the originals start at 28, the
  // translations at 76 and the strings at 124.
  const std::uint32_t translations = originals + 8 * count;
  std::vector<std::uint8_t> bytes(translations + 8 * count);
  PutWord(bytes, 0, 0x950412DE);
  PutWord(bytes, 8, count);
  PutWord(bytes, 12, originals);
  PutWord(bytes, 16, translations);
  std::uint32_t index = 0;
  // The std::map visits originals in byte order, which keeps the table sorted. Each string's
  // offset is the size of bytes just before it is appended.
  for (const auto& [original, translation] : entries) {
    for (const auto& [table, text] : {std::pair{originals, &original}, std::pair{translations, &translation}}) {
      PutWord(bytes, table + 8 * index, std::uint32_t(text->size()));
      PutWord(bytes, table + 8 * index + 4, std::uint32_t(bytes.size()));
      bytes.insert(bytes.end(), text->begin(), text->end());
      bytes.push_back(0);
    }
    ++index;
  }
  return bytes;
}

const std::map<std::string, std::string> Entries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"ВОДА", "WATER"},
    {"Датчик № {}", "Sensor No. {}"},
    {"ТОПЛИВО", "FUEL"},
    {"Видимость ({})", "Visibility ({} {})"},  // a faulty translation: one field too many
    {"ШУМ", ""},
};

class TranslationTest : public ::testing::Test {
protected:
  void TearDown() override { UseCatalogue(nullptr); }
  std::vector<std::uint8_t> bytes_ = CatalogueBytes(Entries);
};

TEST_F(TranslationTest, FindsEveryTextAndNothingElse) {
  const auto catalogue = MessageCatalogue::Read(bytes_);
  ASSERT_TRUE(catalogue);
  for (const auto& [original, translation] : Entries) EXPECT_EQ(catalogue->Find(original), translation) << original;
  // Not found: prefixes, longer texts, another letter case, a text after every original, and one
  // just after the empty header.
  for (const char* absent : {"ВОД", "ВОДАА", "Топливо", "ЯЯЯ", "\x01"}) EXPECT_FALSE(catalogue->Find(absent)) << absent;
}

TEST_F(TranslationTest, TrGivesTheTextItselfWithoutCatalogueOrTranslation) {
  const char* water = "ВОДА";
  // Both are const char*, so EXPECT_EQ checks that Tr hands back the very pointer it was given.
  EXPECT_EQ(Tr(water), water);
  const auto catalogue = MessageCatalogue::Read(bytes_);
  UseCatalogue(&*catalogue);
  EXPECT_STREQ(Tr(water), "WATER");
  EXPECT_EQ(Tr(std::string("ТОПЛИВО")), "FUEL");
  // An empty translation stands for none; the header is no text of the program.
  EXPECT_STREQ(Tr("ШУМ"), "ШУМ");
  EXPECT_STREQ(Tr(""), "");
  EXPECT_STREQ(Tr("ПЕРЕХОД"), "ПЕРЕХОД");
  UseCatalogue(nullptr);
  EXPECT_STREQ(Tr(water), "ВОДА");
}

TEST_F(TranslationTest, FormatsTheTranslationAndFallsBackFromAFaultyOne) {
  const auto catalogue = MessageCatalogue::Read(bytes_);
  UseCatalogue(&*catalogue);
  EXPECT_EQ(TrFormat("Датчик № {}", 7), "Sensor No. 7");
  // The translation has two fields for one argument, so the original is formatted instead.
  EXPECT_EQ(TrFormat("Видимость ({})", 2), "Видимость (2)");
  EXPECT_EQ(TrFormat("Сегментов : {}", 600), "Сегментов : 600");
}

TEST_F(TranslationTest, RefusesDamagedCatalogues) {
  struct Case {
    const char* name;
    std::size_t at;
    std::uint32_t word;
  };
  const std::uint32_t size = std::uint32_t(bytes_.size());
  // Each case overwrites one word of a good copy: 28 is the first original's length and 28 + 4 its
  // offset.
  for (const Case& c : std::vector<Case>{{"big-endian magic", 0, 0xDE120495},
                                         {"another revision", 4, 1},
                                         {"more entries than the tables hold", 8, 1000},
                                         {"originals beyond the end", 12, size - 4},
                                         {"translations beyond the end", 16, size},
                                         {"a string beyond the end", 28 + 4, size},
                                         {"a string longer than the bytes", 28, 0xFFFFFFF0},
                                         {"a string without its NUL", 28, 1}}) {
    std::vector<std::uint8_t> damaged = bytes_;
    PutWord(damaged, c.at, c.word);
    EXPECT_FALSE(MessageCatalogue::Read(damaged)) << c.name;
  }
  // 27 bytes are one short of the header.
  EXPECT_FALSE(MessageCatalogue::Read(std::span(bytes_).first(27)));
  EXPECT_FALSE(MessageCatalogue::Read({}));
}

TEST(RequestedLanguage, ReadsTheEnvironmentAsGettextDoes) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* language;
  };
  for (const Case& c : std::vector<Case>{
           {{}, ""},
           {{{"LANG", "en_US.UTF-8"}}, "en"},
           {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
           {{{"LANG", "C.UTF-8"}}, ""},
           {{{"LANG", "POSIX"}}, ""},
           {{{"LANGUAGE", "en"}}, "en"},
           {{{"LANGUAGE", "en"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
           {{{"LANGUAGE", ":de_AT:en"}}, "de"},
           {{{"LANGUAGE", "C:en_GB"}}, "en"},
           {{{"LANGUAGE", ""}, {"LC_MESSAGES", "en_GB"}, {"LANG", "ru_RU"}}, "en"},
           {{{"LC_ALL", "ru_RU.KOI8-R"}, {"LC_MESSAGES", "en_GB"}}, "ru"},
           {{{"LC_ALL", "sr_RS@latin"}}, "sr"},
       }) {
    // The lambda stands for the environment, giving an empty string for an unset name. By the
    // cases: a non-empty LANGUAGE wins, LC_ALL comes before LC_MESSAGES, C and POSIX ask for no
    // language, a list gives its first entry other than C, and only the letters before _, . or @
    // are kept.
    const std::string language = RequestedLanguage([&](const char* name) {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? std::string() : found->second;
    });
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(language, c.language) << shown;
  }
}

}  // namespace
