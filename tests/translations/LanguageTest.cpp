// SPDX-License-Identifier: MIT
// Which language the game speaks: the desktop's, read from the environment
// as gettext reads it, when a translation into it is shipped; English
// otherwise, without a word, and in the C locale whatever LANGUAGE says.
// A shipped translation that cannot be read is said in one line, and the
// game goes on in English.
#include "app/language/Language.h"
#include "support/CaseNames.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using casenames::PrintTo;

// Returns a lookup that holds its own copy of `variables`, so it outlives the vector it was made
// from; the first pair whose name matches wins, and a name not set gives a null QString, as an
// unset variable would.
app::Language::Environment environmentOf(const std::vector<std::pair<const char *, const char *>> &variables)
{
    return [variables](const char *name) {
        for (const auto &[set, value] : variables) {
            if (std::strcmp(set, name) == 0)
                return QString::fromLatin1(value);
        }
        return QString();
    };
}

struct Choice
{
    const char *name;
    std::vector<std::pair<const char *, const char *>> environment;
    // Compared with the chosen name, so English must show as an empty name and not as "en".
    const char *spoken; // the translation chosen; empty: English
};

class LanguageChoice : public ::testing::TestWithParam<Choice>
{
};

} // namespace

// Two rules at once: the choice follows the environment, and choosing never calls the complaint
// callback, even when nothing shipped matches.
TEST_P(LanguageChoice, FollowsTheDesktopAsGettextDoes)
{
    std::vector<std::string> said;
    const app::Language language(environmentOf(GetParam().environment),
                                 [&said](const std::string &line) { said.push_back(line); });
    EXPECT_EQ(language.name().toStdString(), GetParam().spoken);
    EXPECT_EQ(said, std::vector<std::string>{}) << "a choice of language is said without a word";
    // Resources with a version for the language choose it by QLocale's default.
    const QLocale expected = *GetParam().spoken ? QLocale(QString::fromLatin1(GetParam().spoken)) : QLocale::c();
    // QtTestMain sets the C locale as default, so an English choice must leave it there, while a
    // translation moves QLocale's default to its language.
    EXPECT_EQ(QLocale().language(), expected.language());
}

// FirstShippedOfTheList: LANGUAGE "pt_BR:pt:fr:de" is tried in order, and neither pt_BR nor pt is
// shipped, so fr is the first one found and wins over de. EnglishFirstSpeaksEnglish: en_GB stands
// before de, so English is chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(Choice{"NothingSetIsEnglish", {}, ""}, Choice{"Lang", {{"LANG", "de_DE.UTF-8"}}, "de"},
                      Choice{"LanguageBeforeLang", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es"}}, "es"},
                      Choice{"FirstShippedOfTheList", {{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "pt_BR:pt:fr:de"}}, "fr"},
                      Choice{"LcAllBeforeLang", {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "fr"},
                      Choice{"LcMessagesBeforeLang", {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},
                      Choice{"AnotherCountryTakesTheLanguage", {{"LANG", "de_AT.UTF-8"}}, "de"},
                      Choice{"ModifierIgnored", {{"LANG", "es_ES@euro"}}, "es"},
                      Choice{"CLocaleIgnoresLanguage", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, ""},
                      Choice{"CUtf8IgnoresLanguage", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, ""},
                      Choice{"PosixIsEnglish", {{"LANG", "POSIX"}}, ""},
                      Choice{"NotShippedIsEnglish", {{"LANG", "ja_JP.UTF-8"}}, ""},
                      Choice{"NoneOfTheListShipped", {{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "it:nl"}}, ""},
                      Choice{"EnglishFirstSpeaksEnglish", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, ""},
                      Choice{"NonsenseIsEnglish", {{"LANG", "!!nonsense"}}, ""}),
    casenames::byName);

namespace {

// A folder of translations for a test: what the game ships, broken.
class UnreadableTranslation : public ::testing::Test
{
protected:
    // A failed ASSERT here returns only from `put`; the test goes on and fails later on the
    // missing file.
    void put(const QString &file, const QByteArray &bytes) const
    {
        QFile out(QDir(folder.path()).filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // LANG C.UTF-8 alone would ignore any language, so LC_MESSAGES carries the choice. The third
    // argument points the language at this test's folder instead of the shipped translations.
    std::vector<std::string> chosenWith(const char *language)
    {
        std::vector<std::string> said;
        const app::Language chosen(
            environmentOf({{"LANG", "C.UTF-8"}, {"LC_MESSAGES", language}}),
            [&said](const std::string &line) { said.push_back(line); }, folder.path());
        // These hold whatever was said: a file that is broken or missing still leaves the name
        // empty and the locale at C.
        EXPECT_EQ(chosen.name(), QString()) << "an unreadable translation speaks English";
        EXPECT_EQ(QLocale().language(), QLocale::C);
        return said;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(UnreadableTranslation, ABrokenFileIsSaidInOneLineAndEnglishSpoken)
{
    // The content is plain text repeated, a file that exists but is no translation.
    put("hopsel_de.qm", QByteArray("not a translation at all, and some more bytes\n").repeated(20));
    const std::vector<std::string> said = chosenWith("de_DE.UTF-8");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_NE(said[0].find("hopsel_de.qm"), std::string::npos) << said[0];
}

// fr is a shipped language, but this folder holds no file for it, so its absence counts as a
// fault.
TEST_F(UnreadableTranslation, AMissingFileIsSaidInOneLineAndEnglishSpoken)
{
    const std::vector<std::string> said = chosenWith("fr_FR.UTF-8");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_NE(said[0].find("hopsel_fr.qm"), std::string::npos) << said[0];
}

// sv is not in the shipped list, so a missing file for it is expected and nothing is said.
TEST_F(UnreadableTranslation, ALanguageNotShippedIsNoFault)
{
    EXPECT_EQ(chosenWith("sv_SE.UTF-8"), std::vector<std::string>{});
}

// The inner scope destroys the language before the comparison, so the check proves that
// destruction puts back the QLocale default held before it.
TEST(LanguageDefault, QLocalesDefaultComesBackWhenTheLanguageGoes)
{
    const QLocale before;
    {
        const app::Language german(environmentOf({{"LANG", "de_DE.UTF-8"}}), [](const std::string &) {});
        ASSERT_EQ(QLocale().language(), QLocale::German);
    }
    EXPECT_EQ(QLocale(), before);
}
