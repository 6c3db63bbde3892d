// SPDX-License-Identifier: MIT
#include "app/language/Language.h"

#include <QCoreApplication>

namespace app {

Language::Language(const Environment &environment, const Say &say, const QString &folder)
{
    for (const QString &asked : wanted(environment)) {
        // English is the game's own language: it ends the search as a
        // translation would, so "en:de" speaks English.
        if (QLocale(asked).language() == QLocale::English)
            break;
        const QString name = shippedFor(asked);
        if (name.isEmpty())
            continue;
        const QString file = QStringLiteral("hopsel_") + name;
        if (m_translator.load(file, folder, QString(), QStringLiteral(".qm"))) {
            m_name = name;
        } else {
            // Said before any translation is in place, so in English.
            say("cannot read the translation " + (folder + '/' + file).toStdString() + ".qm; going on in English");
        }
        break;
    }
    m_previousDefault = QLocale();
    QLocale::setDefault(m_name.isEmpty() ? QLocale::c() : QLocale(m_name));
}

Language::~Language()
{
    // The translator leaves the application object by itself as it goes.
    QLocale::setDefault(m_previousDefault);
}

void Language::install()
{
    if (!m_name.isEmpty())
        QCoreApplication::installTranslator(&m_translator);
}

QStringList Language::wanted(const Environment &environment)
{
    QString messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(variable);
        if (!messages.isEmpty())
            break;
    }
    const QString base = messages.section('.', 0, 0).section('@', 0, 0);
    if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX"))
        return {};
    const QStringList list = environment("LANGUAGE").split(':', Qt::SkipEmptyParts);
    return list.isEmpty() ? QStringList{messages} : list;
}

QStringList Language::shipped()
{
    return QString::fromLatin1(HOPSEL_LANGUAGES).split(',', Qt::SkipEmptyParts);
}

QString Language::shippedFor(const QString &wanted)
{
    // "pt_BR" is shipped before "pt", if both are; a language's other
    // countries take its plain translation.
    const QLocale locale(wanted);
    if (locale.language() == QLocale::C)
        return {};
    const QStringList names = shipped();
    for (const QString &name : {locale.name(), QLocale::languageToCode(locale.language())}) {
        if (names.contains(name))
            return name;
    }
    return {};
}

} // namespace app
