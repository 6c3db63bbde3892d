// SPDX-License-Identifier: MIT
// Sessions recorded with `hopsel --record` on a real desktop, kept as
// regression tests: each must replay to the state line it was recorded
// with, which it names in the comment before its closing `state` line.
// A new one is a file dropped into sessions/ (see HACKING.md).
#include "support/Session.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cctype>

namespace {

std::vector<std::string> recordedSessions()
{
    std::vector<std::string> names;
    for (const QString &name : QDir(HOPSEL_RECORDED_SESSIONS).entryList({"*.rec"}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

class SessionOnDesktop : public ::testing::TestWithParam<std::string>
{
};

// Without this, a missing or emptied folder would replay nothing and pass.
TEST(RecordedSessions, TheFolderHoldsSessionsToReplay)
{
    ASSERT_TRUE(QDir(HOPSEL_RECORDED_SESSIONS).exists()) << HOPSEL_RECORDED_SESSIONS << " is missing";
    EXPECT_FALSE(recordedSessions().empty()) << "no *.rec file in " << HOPSEL_RECORDED_SESSIONS;
}

TEST_P(SessionOnDesktop, ReplaysToTheStateItWasRecordedWith)
{
    QFile file(QString(HOPSEL_RECORDED_SESSIONS) + "/" + QString::fromStdString(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string script = file.readAll().toStdString();
    const std::size_t closing = script.rfind("\nstate\n");
    ASSERT_NE(closing, std::string::npos) << "no closing state line";
    const std::size_t comment = script.rfind("\n# ", closing - 1);
    ASSERT_NE(comment, std::string::npos);
    const std::string recorded = script.substr(comment + 3, closing - comment - 3);
    const replay::ParsedState named = replay::StateLine::parse(recorded);
    ASSERT_TRUE(named.state) << "the comment before the closing state is no state line: " << named.error;

    const Session replayed = Session::run(script);
    EXPECT_EQ(replayed.err, "");
    EXPECT_EQ(replayed.status, 0);
    ASSERT_FALSE(replayed.lines.empty());
    EXPECT_EQ(replayed.lines.back(), recorded);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SessionOnDesktop);

INSTANTIATE_TEST_SUITE_P(Sessions, SessionOnDesktop, ::testing::ValuesIn(recordedSessions()),
                         [](const ::testing::TestParamInfo<std::string> &session) {
                             std::string name = session.param.substr(0, session.param.size() - 4);
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
