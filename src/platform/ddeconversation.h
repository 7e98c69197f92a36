// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The client end of a DDE conversation, the role of the hidden frmDDE window's
// text box: one link at a time, opened in manual mode on "service|topic",
// items requested as text. The preview talks to a running browser through it.
class DdeConversation
{
public:
    virtual ~DdeConversation() = default;

    // Opens a link to the service on the topic, given as one text "service|topic".
    // False when no program answers.
    virtual bool open(const QString &serviceAndTopic) = 0;
    // Requests an item on the open link and waits for the reply; nothing when the
    // request fails or there is no link.
    virtual std::optional<QString> request(const QString &item) = 0;
    // Closes the link, if any.
    virtual void close() = 0;
};
