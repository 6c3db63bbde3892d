// SPDX-License-Identifier: MIT
// Every shipped language is spoken: the real program's --help and its
// refusal of a mistaken option, and the names a screen reader reads in the
// menu and the play window, are that language's translations, not English.
// The menu's four entries are checked by their words too.
#include "MenuPictures.h"
#include "app/game/Game.h"
#include "app/language/Language.h"
#include "support/EnvironmentLookup.h"
#include "app/replay/KeyStroke.h"
#include "menu/Window.h"
#include "play/Level.h"
#include "support/AccessibleTree.h"
#include "support/CaseNames.h"
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using casenames::PrintTo;

struct Shipped
{
    std::string name; // "de"
};

// The cases come from app::Language::shipped(), so a newly shipped translation is tested without a
// change here.
std::vector<Shipped> shippedLanguages()
{
    std::vector<Shipped> languages;
    for (const QString &name : app::Language::shipped())
        languages.push_back({name.toStdString()});
    return languages;
}

// The desktop's settings of a player of `language`.
QProcessEnvironment desktopIn(const std::string &language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These would take precedence over LANGUAGE and LANG, so the player's own settings cannot leak
    // into the case.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    const QString name = QString::fromStdString(language);
    environment.insert("LANGUAGE", name);
    // For "de", QLocale("de").name() is "de_DE", so LANG becomes "de_DE.UTF-8", a locale whose
    // language agrees with LANGUAGE.
    environment.insert("LANG", QLocale(name).name() + ".UTF-8");
    return environment;
}

class SpokenLanguage : public ::testing::TestWithParam<Shipped>
{
protected:
    void SetUp() override
    {
        // The translation is read from the resource folder ":/i18n", the same place the game ships
        // it, and a failed load stops the case before its body runs.
        ASSERT_TRUE(m_words.load(QString::fromStdString("hopsel_" + GetParam().name), ":/i18n"))
            << "no translation :/i18n/hopsel_" << GetParam().name << ".qm";
    }

    // What the shipped translation says for `source`.
    QString words(const char *context, const char *source) const
    {
        // QTranslator gives an empty string for a source it has no entry for, so an untranslated
        // text fails here and is not compared as empty.
        const QString translated = m_words.translate(context, source);
        EXPECT_FALSE(translated.isEmpty()) << "not translated: " << source;
        return translated;
    }

    ProgramRun hopsel(const QStringList &arguments) const
    {
        // Runs the real executable with no input, in the desktop of this case's language.
        return runProgram(HOPSEL_PROGRAM, {.environment = desktopIn(GetParam().name), .arguments = arguments});
    }

    QTranslator m_words;
};

} // namespace

TEST_P(SpokenLanguage, HelpIsInTheLanguage)
{
    const ProgramRun run = hopsel({"--help"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    for (const char *source : {"show this help", "show the version",
                               "Usage: hopsel [--record FILE | --play-back FILE]\n"
                               "A small keyboard game: a knight, a jump and the stamina it costs.\n"}) {
        // Only the first line is compared: the usage text spans two lines, and `section` keeps
        // what comes before the first newline.
        const QString translated = words("Options", source).section('\n', 0, 0);
        const QString english = QString::fromLatin1(source).section('\n', 0, 0);
        EXPECT_TRUE(run.out.contains(translated)) << translated.toStdString() << "\n  not in:\n"
                                                  << run.out.toStdString();
        // This also requires each translation to differ from the English on its first line.
        EXPECT_FALSE(run.out.contains(english)) << "English in the help:\n" << run.out.toStdString();
    }
}

TEST_P(SpokenLanguage, AMistakeIsSaidInTheLanguage)
{
    // "--recrod" is a misspelt option; the exit status must be 1.
    const ProgramRun run = hopsel({"--recrod", "x.rec"});
    EXPECT_EQ(run.status, 1);
    const QString mistake = words("Options", "there is no option %1").arg("--recrod");
    // The whole standard error is built from two translations: the inner one fills %1 of the outer
    // one, after the program's name.
    EXPECT_EQ(run.err, "hopsel: " + words("Options", "%1; see hopsel --help").arg(mistake) + "\n");
    EXPECT_FALSE(run.err.contains("there is no option")) << run.err.toStdString();
}

TEST_P(SpokenLanguage, AScreenReaderHearsTheLanguage)
{
    // Any complaint from the language fails the test; `install` makes this language the one the
    // game then uses.
    app::Language language(lookupIn(desktopIn(GetParam().name)), [](const std::string &line) { FAIL() << line; });
    ASSERT_EQ(language.name().toStdString(), GetParam().name);
    language.install();
    app::Game game(app::Game::Time::Scripted);
    game.start();
    // The menu is found by its accessible role, not by its name, because the name itself is what
    // is checked.
    QAccessibleInterface *list
        = accessible_tree::childWithRole(accessible_tree::of(game.window().widget()), QAccessible::List);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), words("EntryList", "Menu"));
    EXPECT_EQ(accessible_tree::names(list),
              QStringList(
                  {words("Menu", "New Play"), words("Menu", "Load"), words("Menu", "Options"), words("Menu", "Quit")}));

    // Enter (code 13) goes to the first entry, New Play; processEvents delivers it before the play
    // window is looked for.
    replay::KeyStroke::forCode(13, 0)->sendTo(game.window().widget());
    QCoreApplication::processEvents();
    ASSERT_NE(game.window().level(), nullptr) << "Enter on the first entry opens no play window";
    QStringList controls = accessible_tree::names(accessible_tree::of(game.window().level()->widget()));
    // Sorted on both sides, so the order of the controls in the tree does not matter.
    controls.sort();
    QStringList expected{words("Level", "Playfield"), words("Level", "Stamina gauge")};
    expected.sort();
    EXPECT_EQ(controls, expected);
    // Guards against a translation that copies the English names.
    EXPECT_FALSE(controls.contains("Playfield") || controls.contains("Stamina gauge")) << "English names";
}

// One case for each shipped language.
INSTANTIATE_TEST_SUITE_P(Shipped, SpokenLanguage, ::testing::ValuesIn(shippedLanguages()), casenames::byName);

namespace {

struct MenuWords
{
    const char *name; // the language
    // The entries in the order the menu lists them, written out here and not read from a
    // translation file.
    QStringList entries;
};

class MenuInWords : public ::testing::TestWithParam<MenuWords>
{
};

} // namespace

// The menu's entries as a player of each language hears them, in words.
TEST_P(MenuInWords, TheEntriesReadAsThePlayerSaysThem)
{
    // Unlike the SpokenLanguage case, the chosen name is not checked, so the "en" case runs with
    // LANGUAGE set to en and expects the English words.
    app::Language language(lookupIn(desktopIn(GetParam().name)), [](const std::string &line) { FAIL() << line; });
    language.install();
    app::Game game(app::Game::Time::Scripted);
    game.start();
    EXPECT_EQ(accessible_tree::names(
                  accessible_tree::childWithRole(accessible_tree::of(game.window().widget()), QAccessible::List)),
              GetParam().entries);
}

// Fixed words catch a translation that is present but says the wrong thing, which the
// SpokenLanguage cases cannot see.
INSTANTIATE_TEST_SUITE_P(Cases, MenuInWords,
                         ::testing::Values(MenuWords{"de", {"Neues Spiel", "Laden", "Optionen", "Beenden"}},
                                           MenuWords{"fr", {"Nouvelle partie", "Charger", "Options", "Quitter"}},
                                           MenuWords{"es", {"Nueva partida", "Cargar", "Opciones", "Salir"}},
                                           MenuWords{"en", {"New Play", "Load", "Options", "Quit"}}),
                         casenames::byName);

// The backdrop letters the entries in every language it is drawn in; a
// screen reader names them in the same words.
TEST(BackdropAndScreenReader, NameTheEntriesAlike)
{
    for (const assetgen::BackdropWords &backdrop : assetgen::TranslatedBackdrops) {
        // An empty environment, not the system one, so only LANG decides the language.
        QProcessEnvironment desktop;
        desktop.insert("LANG", QString::fromLatin1(backdrop.language));
        // A new language and game for each backdrop; the previous ones are destroyed at the end of
        // each pass.
        app::Language language(lookupIn(desktop), [](const std::string &line) { FAIL() << line; });
        language.install();
        app::Game game(app::Game::Time::Scripted);
        game.start();
        QStringList labels;
        // The backdrop's labels are UTF-8, so accented letters compare equal to the screen
        // reader's names.
        for (const char *label : backdrop.labels)
            labels << QString::fromUtf8(label);
        EXPECT_EQ(accessible_tree::names(accessible_tree::childWithRole(accessible_tree::of(game.window().widget()),
                                                                        QAccessible::List)),
                  labels)
            << backdrop.language;
    }
}
