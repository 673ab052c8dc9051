// File Save under a disk that fills up: the save fails at every byte offset
// of what it writes (the project data file's bytes, then the CPT data
// file's), through a writer injected into the project. At every offset the
// project on disk stays as it was (both files, no temporary left beside
// them), the project stays changed, File Save reports failure and the user
// is told which file could not be written. Once the disk holds every byte,
// the same save goes through.

#include "mainform_test_support.h"

#include "ProjectFiles.h"

#include <QStandardPaths>

using namespace kestro;
using namespace kestro::testing;

namespace {

// A disk with room for `room` more bytes: the writer puts what fits into the
// file and fails, as write(2) does on a full disk.
FileWriter DiskWithRoomFor(qint64 room)
{
    return [room](const QString&, QIODevice& file, const QByteArray& bytes) mutable -> qint64 {
        if (bytes.size() <= room) {
            room -= bytes.size();
            return file.write(bytes);
        }
        file.write(bytes.left(room));
        room = 0;
        return -1;
    };
}

} // namespace

class TestSaveUnderFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void fileSaveFailsAtEveryByteAndLosesNothing();
};

void TestSaveUnderFaults::fileSaveFailsAtEveryByteAndLosesNothing()
{
    MainFormScene scene;
    const QString project = scene.Path("pile.ks6d");
    const QString cpt = scene.Path("pile.cpt");
    CopyExample(project);
    WriteAll(cpt, ReadAll(QStringLiteral(KESTRO_EXAMPLES "/pipe-sand-over-clay-english.cpt")));
    QVERIFY(scene.form->OpenProject(project, ProjectLayout::Current));
    const QByteArray projectBefore = ReadAll(project);
    const QByteArray cptBefore = ReadAll(cpt);
    // An edit of the project and of its CPT points, so both files change.
    scene.form->Project().Data().TotalLength = 61;
    scene.form->Project().SetCptPoints({{12.5L, 1}, {30.25L, 2.5L}, {44, 4}});
    scene.form->Project().SetChanged(true);
    const QStringList filesBefore = QDir(scene.dir.path()).entryList(QDir::Files);
    QCOMPARE(filesBefore, (QStringList {"pile.cpt", "pile.ks6d"}));

    // The sweep ends at the first offset where the save goes through: the
    // sum of the two files' sizes, checked after it.
    QStringList told; // the message at each offset
    qint64 room = 0;
    for (;; ++room) {
        scene.doubles.messages.Clear();
        scene.form->Project().SetFileWriter(DiskWithRoomFor(room));
        scene.form->Actions().FileSave->trigger();
        if (scene.form->SaveCompleted())
            break;
        const QString at = QStringLiteral(" with room for %1 bytes").arg(room);
        QVERIFY2(ReadAll(project) == projectBefore, qPrintable("the project data file changed" + at));
        QVERIFY2(ReadAll(cpt) == cptBefore, qPrintable("the CPT data file changed" + at));
        QVERIFY2(QDir(scene.dir.path()).entryList(QDir::Files) == filesBefore,
                 qPrintable("a temporary file was left" + at));
        QVERIFY2(scene.form->Project().Changed(), qPrintable("the project counts as saved" + at));
        QCOMPARE(scene.doubles.messages.Records().size(), size_t(1));
        QCOMPARE(int(scene.doubles.messages.Records()[0].kind), int(MessageKind::Information));
        told << scene.doubles.messages.Texts()[0];
    }
    const qint64 projectSize = ReadAll(project).size();
    QCOMPARE(room, projectSize + ReadAll(cpt).size());
    QVERIFY(scene.doubles.messages.Texts().isEmpty());
    QVERIFY(!scene.form->Project().Changed());
    QVERIFY(ReadAll(project).contains(" 29000000 61 3\r\n"));
    QVERIFY(ReadAll(cpt).startsWith(" 1 3\r\n"));
    // The project data file is written first, then the CPT data file: the
    // message names the one the disk filled up in.
    for (qint64 offset = 0; offset < told.size(); ++offset) {
        const QString failed = offset < projectSize ? project : cpt;
        QVERIFY2(told[offset].startsWith(QStringLiteral("Cannot write file \"%1\".").arg(failed)),
                 qPrintable(told[offset]));
    }
}

QTEST_MAIN(TestSaveUnderFaults)
#include "tst_save_under_faults.moc"
