// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/userdialogs.h"

#include <QStringList>

// Records every message and file request and answers file dialogs with the
// names a test queued (an empty answer when none is queued: cancelled).
class ScriptedDialogs : public UserDialogs
{
public:
    QStringList messages;
    QList<FileRequest> openRequests;
    QList<FileRequest> saveRequests;
    QStringList openAnswers;
    QStringList saveAnswers;

    void message(const QString &text) override { messages.append(text); }
    QString openFile(const FileRequest &request) override
    {
        openRequests.append(request);
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString saveFile(const FileRequest &request) override
    {
        saveRequests.append(request);
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
};
