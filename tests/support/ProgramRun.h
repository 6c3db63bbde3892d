// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// One of our programs run to its end from outside, as a player's shell or
// a script would start it: what it was given, and what it left behind.
struct ProgramRun
{
    bool crashed = true; // ended by a signal (an abort, a crash)
    int status = -1;     // the exit status; -1 when it crashed
    QString out;
    QString err;
};

struct ProgramStart
{
    QByteArray input = {}; // standard input, closed after it
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::function<void()> inChild = {}; // runs in the child before the program (e.g. a resource limit)
    QStringList arguments = {};
};

inline ProgramRun runProgram(const QString &program, const ProgramStart &start = {})
{
    QProcess process;
    process.setProcessEnvironment(start.environment);
    if (start.inChild)
        process.setChildProcessModifier(start.inChild);
    process.start(program, start.arguments);
    EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
    process.write(start.input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    ProgramRun run;
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.status = run.crashed ? -1 : process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
