// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fatalerror.h"

#include "app/errorswitch.h"

#include <QMessageBox>

#include <cstdlib>

void FatalError::show(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Panelcrew"), text, QMessageBox::Ok);
    box.exec();
    // Ends the program once the box is dismissed, with the code runTopLevel gives for an escaped
    // failure.
    std::exit(ErrorSwitch::FatalExitCode);
}
