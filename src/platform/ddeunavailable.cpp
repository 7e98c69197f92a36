// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ddeunavailable.h"

// Every method answers as if no program were listening: no link, no reply.
bool DdeUnavailable::open(const QString &)
{
    return false;
}

std::optional<QString> DdeUnavailable::request(const QString &)
{
    return std::nullopt;
}

void DdeUnavailable::close() { }
