// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtuserdialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

void makeFile(const QString &path, QFileDevice::Permissions permissions)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

// The names the dialog's file list shows, sorted.
QStringList listed(QFileDialog *dialog)
{
    auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    if (!view)
        return {};
    QStringList names;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

} // namespace

class TestQtUserDialogs : public QObject
{
    Q_OBJECT

private slots:
    void programsFirstListsWhatMayBeRun()
    {
        // A browser here has no ending; a Windows program file has one but
        // cannot be run; a text file is neither.
        // Some folders down, as /usr/bin is: the folders on the way must show
        // too for the list to show anything.
        QTemporaryDir top;
        QVERIFY(QDir(top.path()).mkpath(QStringLiteral("usr/local/bin")));
        const QDir dir(top.filePath(QStringLiteral("usr/local/bin")));
        const auto runnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        makeFile(dir.filePath(QStringLiteral("browser")), runnable);
        makeFile(dir.filePath(QStringLiteral("setup.exe")), QFile::ReadOwner | QFile::WriteOwner);
        makeFile(dir.filePath(QStringLiteral("notes.txt")), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bin")));

        UserDialogs::FileRequest request;
        request.title = QStringLiteral("Please Select A Browser");
        request.filter = QStringLiteral("Programs (*);;EXE (*.exe);;All files (*)");
        request.startFolder = top.path();
        request.programsFirst = true;

        QStringList first;
        QStringList second;
        QStringList third;
        const auto choose = [&](QFileDialog *dialog) {
            // The user goes to the folder from the one the dialog opened in.
            dialog->setDirectory(dir.path());
            const QStringList programs {"bin", "browser"};
            QTRY_COMPARE(listed(dialog), programs);
            first = listed(dialog);
            // The user picks the other entries from the list of file types.
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
            QCOMPARE(types->currentIndex(), 1);
            const QStringList exe {"bin", "setup.exe"};
            QTRY_COMPARE(listed(dialog), exe);
            second = listed(dialog);
            QTest::keyClick(types, Qt::Key_Down);
            const QStringList all {"bin", "browser", "notes.txt", "setup.exe"};
            QTRY_COMPARE(listed(dialog), all);
            third = listed(dialog);
            dialog->selectFile(dir.filePath(QStringLiteral("browser")));
            QMetaObject::invokeMethod(dialog, "accept");
        };
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            choose(dialog);
            // A failed check leaves the dialog open: it must not hang the test.
            if (dialog->isVisible())
                dialog->reject();
        });
        QtUserDialogs dialogs;
        const QString chosen = dialogs.openFile(request);
        QCOMPARE(first, QStringList({"bin", "browser"}));
        QCOMPARE(second, QStringList({"bin", "setup.exe"}));
        QCOMPARE(third.size(), 4);
        QCOMPARE(chosen, dir.filePath(QStringLiteral("browser")));
    }
};

QTEST_MAIN(TestQtUserDialogs)
#include "tstui_qtuserdialogs.moc"
