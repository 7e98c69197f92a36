// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/errorswitch.h"

#include <QTest>

class TestErrorSwitch : public QObject
{
    Q_OBJECT

private slots:
    void switchOffSkipsTheFailedStepOnly();
    void switchOnLetsTheFailureThrough();
    void topLevelReportsAnEscapedFailure();
};

// A guarded(false, ...) step that fails stops at the fail call and returns false, while the steps
// around it still run. done therefore holds "one" and "three" only.
void TestErrorSwitch::switchOffSkipsTheFailedStepOnly()
{
    QStringList done;
    const auto routine = [&] {
        ErrorSwitch::guarded(false, [&] { done << QStringLiteral("one"); });
        const bool second = ErrorSwitch::guarded(false, [&] {
            ErrorSwitch::fail(QStringLiteral("disk gone"));
            done << QStringLiteral("never");
        });
        QVERIFY(!second);
        ErrorSwitch::guarded(false, [&] { done << QStringLiteral("three"); });
    };
    routine();
    QCOMPARE(done, QStringList({QStringLiteral("one"), QStringLiteral("three")}));
    // skipOnFailure reports true when its routine completes without failing.
    QVERIFY(ErrorSwitch::skipOnFailure([] {}));
}

// guarded(true, ...) lets the failure leave the enclosing routine. escapedFailure returns its
// message, and the line after the call never runs; a routine that does not fail yields
// std::nullopt.
void TestErrorSwitch::switchOnLetsTheFailureThrough()
{
    bool after = false;
    const std::optional<QString> escaped = ErrorSwitch::escapedFailure([&] {
        ErrorSwitch::guarded(true, [] { ErrorSwitch::fail(QStringLiteral("Permission denied")); });
        after = true;
    });
    QCOMPARE(escaped, std::optional<QString>(QStringLiteral("Permission denied")));
    QVERIFY(!after);
    QCOMPARE(ErrorSwitch::escapedFailure([] { ErrorSwitch::guarded(true, [] {}); }), std::nullopt);
    // Routines that ignore the switch swallow the failure even inside a trapping caller.
    QCOMPARE(ErrorSwitch::escapedFailure([] {
                 ErrorSwitch::skipOnFailure([] { ErrorSwitch::fail(QStringLiteral("x")); });
             }),
             std::nullopt);
}

// runTopLevel returns the routine's int, or 0 for a routine without a result, and shows nothing.
// An escaped failure is passed to the show callback and becomes FatalExitCode, which is non-zero.
void TestErrorSwitch::topLevelReportsAnEscapedFailure()
{
    QStringList shown;
    const auto show = [&](const QString &text) { shown << text; };

    QCOMPARE(ErrorSwitch::runTopLevel([] { return 7; }, show), 7);
    QCOMPARE(ErrorSwitch::runTopLevel([] {}, show), 0);
    QVERIFY(shown.isEmpty());

    const int code = ErrorSwitch::runTopLevel(
        [] {
            ErrorSwitch::guarded(true, [] { ErrorSwitch::fail(QStringLiteral("No such file")); });
            return 0;
        },
        show);
    QCOMPARE(code, ErrorSwitch::FatalExitCode);
    QVERIFY(code != 0);
    QCOMPARE(shown, QStringList(QStringLiteral("No such file")));
}

QTEST_GUILESS_MAIN(TestErrorSwitch)
#include "tst_errorswitch.moc"
