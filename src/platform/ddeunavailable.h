// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ddeconversation.h"

// This platform has no DDE: no program ever answers, so every link fails to open
// and the preview starts the browser instead, which is how browsers here show
// a file in a window that is already running.
class DdeUnavailable : public DdeConversation
{
public:
    bool open(const QString &serviceAndTopic) override;
    std::optional<QString> request(const QString &item) override;
    void close() override;
};
