// KESTRO6 starts offscreen and ends cleanly when told to quit; its main
// window is a multiple-document frame titled with the program's name.

#include "MainForm.h"

#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

using namespace kestro;

namespace {

// True once the process catches SIGTERM: its handler is installed and a
// termination request now ends the event loop instead of killing it.
bool CatchesTermination(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

} // namespace

class TestKestro6Start : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void mainWindow()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("KESTRO 2014.6.8"));
        QCOMPARE(form.centralWidget(), form.findChild<QMdiArea*>("MdiArea"));
        QCOMPARE(form.Tables().D->RowCount(), 1);
        form.Tables().TblTZDepth->ShowEditor(); // the editing window is a child window
        QTRY_COMPARE(form.MdiArea()->subWindowList().size(), 1);
    }

    void startsAndQuits()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(KESTRO6_PATH, {});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(CatchesTermination(program.processId()), 20000);
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestKestro6Start)
#include "tst_kestro6_start.moc"
