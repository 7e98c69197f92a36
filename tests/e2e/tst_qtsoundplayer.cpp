// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player on a real sound server (run through with_sound_server.sh):
// how long it holds its caller.
#include "platform/qtsoundplayer.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

class TestQtSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsNoLongerThanTheDeadline_data();
    void holdsNoLongerThanTheDeadline();

private:
    QTemporaryDir m_dir;
};

void TestQtSoundPlayer::initTestCase()
{
    QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(),
             "no sound output: run this test through with_sound_server.sh");
    QVERIFY(m_dir.isValid());
    QFile shipped(QStringLiteral(PANELCREW_BIN_DIR "/Gunshot5.wav"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray bytes = shipped.readAll();
    QFile copy(m_dir.filePath(QStringLiteral("Gunshot5.wav")));
    QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size());
    copy.close();
    // The same shot with 1000 Hz in its header: it claims to last 15 seconds.
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 22), quint16(1)); // mono,
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 34), quint16(16)); // 16-bit
    qToLittleEndian<quint32>(1000, bytes.data() + 24);
    qToLittleEndian<quint32>(2000, bytes.data() + 28);
    QFile slow(m_dir.filePath(QStringLiteral("slow.wav")));
    QVERIFY(slow.open(QIODevice::WriteOnly) && slow.write(bytes) == bytes.size());
}

void TestQtSoundPlayer::holdsNoLongerThanTheDeadline_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("deadlineMs"); // -1: none
    QTest::addColumn<qint64>("atLeastMs");
    QTest::addColumn<qint64>("atMostMs");
    // The limits are wide: they tell a wait for the sound (or the deadline)
    // from none at all and from one of many seconds, not a few milliseconds.
    QTest::newRow("gunshot: its own length")
        << "Gunshot5.wav" << qint64(-1) << qint64(300) << qint64(3000);
    QTest::newRow("gunshot, deadline later: its own length")
        << "Gunshot5.wav" << qint64(5000) << qint64(300) << qint64(3000);
    QTest::newRow("claims 15 s, 600 ms left: cut off")
        << "slow.wav" << qint64(600) << qint64(500) << qint64(4000);
    QTest::newRow("deadline passed: nothing")
        << "Gunshot5.wav" << qint64(0) << qint64(0) << qint64(250);
}

void TestQtSoundPlayer::holdsNoLongerThanTheDeadline()
{
    QFETCH(QString, file);
    QFETCH(qint64, deadlineMs);
    QFETCH(qint64, atLeastMs);
    QFETCH(qint64, atMostMs);
    QtSoundPlayer player;
    const QDeadlineTimer until
        = deadlineMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(deadlineMs);
    QElapsedTimer clock;
    clock.start();
    player.playSync(m_dir.filePath(file), until);
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= atLeastMs && took <= atMostMs, qPrintable(QString::number(took)));
}

QTEST_MAIN(TestQtSoundPlayer)
#include "tst_qtsoundplayer.moc"
