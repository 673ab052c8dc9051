// KESTRO6 starts offscreen and ends cleanly when told to quit, writing its
// settings (into a configuration folder of the test's own); its main window
// is a multiple-document frame titled with the program's name; --version and
// --help answer on the console.

#include "MainForm.h"

#include <runner/version.h>

#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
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

QString VersionText()
{
    return QString::fromLatin1(runner::kVersionText.data(), qsizetype(runner::kVersionText.size()));
}

// The program's environment: offscreen, and settings in a folder of the test.
QProcessEnvironment Environment(const QTemporaryDir& config)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", config.path());
    return env;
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
        QCOMPARE(form.windowTitle(), "KESTRO " + VersionText());
        QCOMPARE(form.centralWidget(), form.findChild<QMdiArea*>("MdiArea"));
        QCOMPARE(form.Tables().D->RowCount(), 1);
        form.Tables().TblTZDepth->ShowEditor(); // the editing window is a child window
        QTRY_COMPARE(form.MdiArea()->subWindowList().size(), 1);
    }

    void startsAndQuits_data()
    {
        QTest::addColumn<QString>("argument");
        // clang-format off
        QTest::newRow("no project") << "";
        QTest::newRow("example")    << KESTRO_EXAMPLES "/pipe-sand-over-clay-english";
        // clang-format on
    }

    void startsAndQuits()
    {
        QFETCH(QString, argument);
        QTemporaryDir config;
        QProcess program;
        program.setProcessEnvironment(Environment(config));
        program.start(KESTRO6_PATH, argument.isEmpty() ? QStringList() : QStringList {argument});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(CatchesTermination(program.processId()), 20000);
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // Closing wrote the settings, into the test's folder only.
        QFile settings(config.filePath("Oxbrin/KESTRO.conf"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("[" + VersionText().toLatin1() + "]"));
    }

    void answersOnTheConsole_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("output");
        // clang-format off
        QTest::newRow("version") << "--version" << "KESTRO " + VersionText() + "\n";
        QTest::newRow("help")    << "--help"    << "[project]";
        // clang-format on
    }

    void answersOnTheConsole()
    {
        QFETCH(QString, option);
        QFETCH(QString, output);
        QTemporaryDir config;
        QProcess program;
        program.setProcessEnvironment(Environment(config));
        program.start(KESTRO6_PATH, {option});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        const QString printed = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(option == "--version" ? printed == output : printed.contains(output), qPrintable(printed));
        QVERIFY(!QFile::exists(config.filePath("Oxbrin/KESTRO.conf"))); // no window, no settings written
    }
};

QTEST_MAIN(TestKestro6Start)
#include "tst_kestro6_start.moc"
