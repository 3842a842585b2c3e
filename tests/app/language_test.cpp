/*
 * Checks the translation layer: UseLanguage switches the texts the windows show, and Russian is
 * both the source and the fallback. The fixture resets the language in TearDown so that one test's
 * choice does not reach the next. FieldsOf and PoEntries read en.po so that every English text can
 * be checked for the same format fields and line breaks as its original.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "app/Language.h"
#include "platform/system/Translation.h"

using dgr::UseLanguage;
using platform::system::Tr;

namespace {

class LanguageTest : public AppTest {
protected:
  // Resets to the default language before the fixture's own teardown.
  void TearDown() override {
    UseLanguage("");
    AppTest::TearDown();
  }
};

TEST_F(LanguageTest, EnglishWindowsShowTheEnglishTexts) {
  UseLanguage("en");
  const std::string path = Write("tank.dgr", Diagram(64, 32, "проверка"));
  Start({path});
  EXPECT_EQ(MForm->Caption(), "SENSOR DIAGRAM");
  // The file passed at start is loaded only once the clock runs, so the caption gains the file
  // name after Advance.
  Headless().Advance(200);
  EXPECT_EQ(MForm->Caption(), "SENSOR DIAGRAM : tank.dgr");
  EXPECT_EQ(MForm->Label1->Caption(), "FUEL");
  EXPECT_EQ(MForm->Label8->Caption(), "OFFSET");
  EXPECT_EQ(MForm->rbAZS->Caption(), "FS");
  EXPECT_EQ(MForm->stSegNum->Caption(), "Segments : 64");
  EXPECT_EQ(MForm->stSAdr->Caption(), "Sensor No. 1");
  EXPECT_EQ(MForm->sbRef->Hint(), "Compare with a reference: another file of the same segment count (Ctrl+R)");
  EXPECT_EQ(CForm->Caption(), "Comments");
  EXPECT_EQ(CForm->btSave->Caption(), "SAVE");
  // The comment is the file's own text, never translated.
  EXPECT_EQ(CForm->mCmt->Text(), "проверка");
}

TEST_F(LanguageTest, RussianStaysTheDefaultAndUnknownLanguagesFallBackToIt) {
  // Empty, ru and any language without a catalogue all return the Russian source text.
  for (const char* language : {"", "ru", "de", "e"}) {
    UseLanguage(language);
    EXPECT_STREQ(Tr("ТОПЛИВО"), "ТОПЛИВО") << language;
  }
  UseLanguage("en");
  EXPECT_STREQ(Tr("ТОПЛИВО"), "FUEL");
}

// The fields of a pattern ("{}", "{:04X}") in the order they come.
std::vector<std::string> FieldsOf(const std::string& text) {
  // A field is a brace pair with no brace inside, so {:04X} counts as one field.
  static const std::regex field(R"(\{[^{}]*\})");
  std::vector<std::string> fields;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it)
    fields.push_back(it->str());
  return fields;
}

// The msgid and msgstr pairs of a .po file, with their escapes undone.
std::vector<std::pair<std::string, std::string>> PoEntries(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::pair<std::string, std::string>> entries;
  std::string line;
  std::string* target = nullptr;
  // Drops the first and last characters (the quotes) and undoes backslash escapes: \n becomes a
  // newline, and any other escaped character stands for itself. A backslash just before the
  // closing quote is kept as it is.
  const auto unquoted = [](const std::string& quoted) {
    std::string text;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
      if (quoted[i] == '\\' && i + 2 < quoted.size()) {
        ++i;
        text += quoted[i] == 'n' ? '\n' : quoted[i];
      } else {
        text += quoted[i];
      }
    }
    return text;
  };
  // A msgid line starts an entry and msgstr fills the latest one. A line starting with a quote
  // continues whichever string came last, and any other line ends the continuation.
  while (std::getline(in, line)) {
    if (line.rfind("msgid ", 0) == 0) {
      entries.emplace_back();
      target = &entries.back().first;
      *target = unquoted(line.substr(6));
    } else if (line.rfind("msgstr ", 0) == 0 && !entries.empty()) {
      target = &entries.back().second;
      *target = unquoted(line.substr(7));
    } else if (!line.empty() && line[0] == '"' && target) {
      *target += unquoted(line);
    } else {
      target = nullptr;
    }
  }
  return entries;
}

TEST(Translations, EveryEnglishTextKeepsTheFieldsAndLinesOfItsOriginal) {
  const auto entries = PoEntries(std::string(DGR_SOURCE_DIR) + "/po/en.po");
  ASSERT_GT(entries.size(), 100u);
  for (const auto& [original, translation] : entries) {
    // The catalogue header has an empty msgid and is skipped.
    if (original.empty()) continue;
    EXPECT_FALSE(translation.empty()) << original;
    EXPECT_EQ(FieldsOf(translation), FieldsOf(original)) << original;
    // The question boxes and notices are laid out by their lines.
    EXPECT_EQ(std::count(translation.begin(), translation.end(), '\n'), std::count(original.begin(), original.end(), '\n'))
        << original;
  }
}

}  // namespace
