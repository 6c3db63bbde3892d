// SPDX-License-Identifier: MIT
// State lines, recordings and scripts are data, not speech: the same bytes
// whatever language the player speaks. hopsel-replay, a developer's tool,
// speaks English on a German desktop too, and a recording made while the
// game speaks German is the one made in English.
#include "app/language/Language.h"
#include "support/EnvironmentLookup.h"
#include "app/record/LiveSession.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include <string>

namespace {

QProcessEnvironment desktop(const std::vector<std::pair<QString, QString>> &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : settings)
        environment.insert(name, value);
    return environment;
}

// A session with state lines, an error line and a resize, as a recording
// replayed by a developer holds them.
constexpr const char *Script = "key menu 13\n"
                               "tick instant 40\n"
                               "key play 38\n"
                               "tick instant 7\n"
                               "tick onesec 3\n"
                               "state\n"
                               "resize 400 267\n"
                               "jump play\n"
                               "tick instant 99999999\n"
                               "state\n";

std::string recorded()
{
    LiveSession session;
    session.menuKey(13);
    session.play(40);
    session.playKey(38);
    session.play(20);
    session.resizeClient(400, 267);
    session.play(5);
    session.closePlay();
    session.closeMenu();
    session.finish();
    return session.sink.written;
}

} // namespace

// The pictures the script exports to `folder`, by name.
std::map<QString, QByteArray> pictures(const QString &folder)
{
    std::map<QString, QByteArray> files;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile in(file.filePath());
        if (in.open(QIODevice::ReadOnly))
            files[file.fileName()] = in.readAll();
    }
    return files;
}

TEST(DataStaysEnglish, ReplayPrintsTheSameBytesOnAGermanDesktop)
{
    const QTemporaryDir folder;
    const QString englishPictures = folder.filePath("english");
    const QString germanPictures = folder.filePath("german");
    const auto script
        = [](const QString &pictureFolder) { return QByteArray(Script) + "export " + pictureFolder.toUtf8() + "\n"; };
    const ProgramRun english = runProgram(
        HOPSEL_REPLAY_PROGRAM, {.input = script(englishPictures), .environment = desktop({{"LC_ALL", "C"}})});
    const ProgramRun german = runProgram(
        HOPSEL_REPLAY_PROGRAM,
        {.input = script(germanPictures), .environment = desktop({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}})});
    ASSERT_EQ(english.status, 1) << "the script's bad lines are errors";
    ASSERT_TRUE(english.out.contains("xStamina=")) << english.out.toStdString();
    ASSERT_TRUE(english.err.contains("error: line 8: unknown command")) << english.err.toStdString();
    EXPECT_EQ(german.status, english.status);
    EXPECT_EQ(german.out.toStdString(), english.out.toStdString());
    EXPECT_EQ(german.err.toStdString(), english.err.toStdString());
    const auto exported = pictures(englishPictures);
    ASSERT_TRUE(exported.count("backdrop.png")) << "the script exported no menu backdrop";
    EXPECT_TRUE(pictures(germanPictures) == exported) << "the pictures differ on a German desktop";
}

TEST(DataStaysEnglish, ARecordingIsTheSameWhileTheGameSpeaksGerman)
{
    const std::string english = recorded();
    ASSERT_NE(english.find("state"), std::string::npos) << english;
    app::Language german(lookupIn(desktop({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}})),
                         [](const std::string &line) { FAIL() << line; });
    ASSERT_EQ(german.name(), "de");
    german.install();
    EXPECT_EQ(recorded(), english);
}
