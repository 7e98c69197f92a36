// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The one seam for modal questions to the user: message boxes (OK only, caption
// "Panelcrew", no icon) and file dialogs. The program uses the Qt implementation;
// tests use a scripted one, so no modal call ever blocks a test.
class UserDialogs
{
public:
    struct FileRequest
    {
        QString title;
        QString filter; // Qt filter text, entries separated by ";;"
        QString startFolder; // empty: the process's current folder
        // The first filter entry lists only the files that may be run (and
        // the folders), as a name pattern cannot say "a program" here. The
        // program's own file dialog is used for that.
        bool programsFirst = false;
    };

    virtual ~UserDialogs() = default;

    virtual void message(const QString &text) = 0;
    // Full path of the chosen file, or an empty string when cancelled.
    virtual QString openFile(const FileRequest &request) = 0;
    virtual QString saveFile(const FileRequest &request) = 0;
};
