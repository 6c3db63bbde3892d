// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <string>

namespace app {

// The language hopsel speaks: the desktop's, read from the environment as
// gettext reads it, when the game ships a translation into it; English
// otherwise, without a word.
//
// Made once at start-up, before anything is said. install() puts the
// translation into the application object of the moment: the plain one
// that reads the options, then the one of the windows (Qt translates only
// through an application object). While it lives, QLocale's default is the
// language chosen (C for English), so a resource that has a version for
// that language (<qresource lang="de">) gives that one. Everything said is
// translated; data is not: state lines, recordings and scripts never go
// through a translation.
class Language
{
public:
    using Say = std::function<void(const std::string &)>;
    // The value of an environment variable, empty when it is not set. Only
    // the few variables asked for are read (qEnvironmentVariable()), not
    // a copy of the whole environment.
    using Environment = std::function<QString(const char *name)>;

    // `say` takes the one line said when a translation the game ships
    // cannot be read; `folder` holds the translations, hopsel_<name>.qm.
    Language(const Environment &environment, const Say &say, const QString &folder = QStringLiteral(":/i18n"));
    ~Language();
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

    // The translation's name ("de"); empty for English.
    QString name() const { return m_name; }

    // Puts the translation into the current application object, which
    // must exist; nothing for English.
    void install();

    // The languages the desktop asks for, the most wanted first: LANGUAGE
    // (a list, "fr:de"), else the first of LC_ALL, LC_MESSAGES and LANG
    // that is set. None when that locale is C or POSIX, or nothing is set:
    // the C locale speaks English whatever LANGUAGE says.
    static QStringList wanted(const Environment &environment);

    // The translations the game ships, by name ("de", "es", "fr").
    static QStringList shipped();

private:
    // The shipped translation `wanted` asks for: "de" for "de_AT.UTF-8";
    // empty when none.
    static QString shippedFor(const QString &wanted);

    QTranslator m_translator;
    QString m_name;
    QLocale m_previousDefault;
};

} // namespace app
