// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

// Takes Qt's messages while it lives (Qt has one handler per process, so
// one capture at a time): what a piece of code says through Qt's logging,
// by category, instead of on standard error.
class QtMessageCapture
{
public:
    struct Message
    {
        std::string category;
        std::string text;
    };

    QtMessageCapture()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&QtMessageCapture::handle);
    }
    ~QtMessageCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QtMessageCapture(const QtMessageCapture &) = delete;
    QtMessageCapture &operator=(const QtMessageCapture &) = delete;

    // The messages of one category, in order.
    std::vector<std::string> in(const char *category) const
    {
        std::vector<std::string> texts;
        for (const Message &message : m_messages) {
            if (message.category == category)
                texts.push_back(message.text);
        }
        return texts;
    }

private:
    static QtMessageCapture *&current()
    {
        static QtMessageCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (current())
            current()->m_messages.push_back({context.category ? context.category : "", message.toStdString()});
    }

    std::vector<Message> m_messages;
    QtMessageHandler m_previous = nullptr;
};
