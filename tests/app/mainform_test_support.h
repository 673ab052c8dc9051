#pragma once
// Helpers of the main-window tests: every injection point answered by a
// recorder, the program's settings emptied, sample projects copied into a
// temporary folder, and a small input dialog that counts its loads and
// stores.

#include "DataEdit.h"
#include "FileDialogs.h"
#include "InputDialog.h"
#include "Launcher.h"
#include "MainForm.h"
#include "MessageLayer.h"
#include "ModalRunner.h"
#include "ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace kestro::testing {

// Every message, file dialog, modal dialog and program start of a test is
// answered by these while they live.
struct Doubles {
    MessageRecorder messages;
    FileDialogRecorder files;
    LauncherRecorder launcher;
    ModalRecorder modal;
};

// No recent files and no text editor from an earlier test.
inline void ClearProgramSettings() { OpenProgramSettings()->clear(); }

// What every main-window test starts from: no settings of an earlier test,
// recorders for every injection point, a fresh temporary folder, and a main
// window after start-up. The current folder (which opening a project
// changes) is restored afterwards.
struct MainFormScene {
    MainFormScene() : startFolder(QDir::currentPath())
    {
        ClearProgramSettings();
        form = std::make_unique<TMainForm>();
        form->StartUp();
    }
    ~MainFormScene()
    {
        form.reset();
        QDir::setCurrent(startFolder);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QString startFolder;
    QTemporaryDir dir;
    Doubles doubles;
    std::unique_ptr<TMainForm> form;
};

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// The English example project (title "Steel pipe pile 18 in OD, medium dense
// sand over stiff clay", total length 58 ft) copied to the path.
inline void CopyExample(const QString& path)
{
    WriteAll(path, ReadAll(QStringLiteral(KESTRO_EXAMPLES "/pipe-sand-over-clay-english.ks6d")));
}
inline const QString kExampleTitle =
    QStringLiteral("Steel pipe pile 18 in OD, medium dense sand over stiff clay");

// A project of the older layout (".ksd"): title "Old pile", total length 58 ft.
inline void WriteOlderProject(const QString& path)
{
    WriteAll(path,
             "Old pile\r\n\r\n\r\n1 1 2\r\n0 0 18 17 29000000 58\r\n0 0\r\n0 1 1 0 4 1\r\n80 0\r\n"
             "0.0 1 0.8 58 32 20 \r\n0 0 0.0 12 0.0 0.0 0 0 0 \r\n25 1 0.8 62 34 25 \r\n"
             "0 0 0.0 22 0.0 0.0 0 0 0 \r\n0\r\n0 1\r\n0 0\r\n2\r\n0 0\r\n0 0\r\n");
}

// A small input dialog: a field showing TotalLength and a second field.
class TTestDialog : public TInputDialog {
public:
    TTestDialog(TProject& project, const QString& title) : TInputDialog(project)
    {
        setObjectName(QStringLiteral("TestDialog"));
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        field = new TDataEdit(this);
        field->setObjectName(QStringLiteral("Field"));
        other = new TDataEdit(this);
        other->setObjectName(QStringLiteral("Other"));
        layout->addWidget(field);
        layout->addWidget(other);
        resize(220, 90);
    }

    void Load() override
    {
        ++loads;
        field->SetNumber(Project().Data().TotalLength);
    }
    void Store() override
    {
        ++stores;
        Assign(Project().Data().TotalLength, field->Number());
    }

    TDataEdit* field;
    TDataEdit* other;
    int loads = 0;
    int stores = 0;
};

inline DialogFactory TestDialogFactory(const QString& title)
{
    return [title](TMainForm& form) { return new TTestDialog(form.Project(), title); };
}

inline QMdiSubWindow* SubWindowOf(QWidget* child)
{
    return qobject_cast<QMdiSubWindow*>(child->parentWidget());
}

} // namespace kestro::testing
