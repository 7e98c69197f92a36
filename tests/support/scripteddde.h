// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ddeconversation.h"

#include <QStringList>

// A DDE server played by the test: records every call as a line of text
// ("close", "open SERVICE|TOPIC", "request ITEM") and answers with what the
// test set. No links at all when `answers` is false.
class ScriptedDde : public DdeConversation
{
public:
    bool answers = false;
    QStringList replies; // one per request, in order; none left: the request fails
    QStringList calls;

    bool open(const QString &serviceAndTopic) override
    {
        calls.append(QStringLiteral("open ") + serviceAndTopic);
        return answers;
    }
    std::optional<QString> request(const QString &item) override
    {
        calls.append(QStringLiteral("request ") + item);
        if (replies.isEmpty())
            return std::nullopt;
        return replies.takeFirst();
    }
    void close() override { calls.append(QStringLiteral("close")); }
};
