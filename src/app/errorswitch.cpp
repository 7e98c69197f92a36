// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/errorswitch.h"

// Keeps a UTF-8 copy so that what() can return a pointer that lives as long as the exception.
StepFailure::StepFailure(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{
}

QString StepFailure::message() const
{
    return m_message;
}

const char *StepFailure::what() const noexcept
{
    return m_utf8.constData();
}
