#pragma once
// Helpers of the project tests: the sample projects, files in a temporary
// folder, and a project loaded with its messages recorded.

#include "MessageLayer.h"
#include "Project.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestro::project_testing {

// Every project data file kept as test data and example, by path (plain
// strings, so test names show them as text).
std::vector<std::string> SampleProjects();
QString ExamplesFolder();
QString TestDataFolder();

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
// "\n" line ends made CR LF, as the program writes them.
QByteArray Crlf(const char* text);

// A project in a fresh temporary folder, with a recorder answering every
// message.
class ProjectFixture : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    // Writes the text as a project file (and optionally its ".cpt") in the
    // folder and loads it.
    bool LoadText(const QByteArray& text, ProjectLayout layout = ProjectLayout::Current,
                  const QString& name = QStringLiteral("project.ks6d"));
    // Loads a copy of a sample project (with its ".cpt" when there is one).
    bool LoadCopy(const QString& samplePath);
    // Saves under a name in the folder and returns the bytes written.
    QByteArray SaveAs(const QString& name = QStringLiteral("saved.ks6d"));

    QTemporaryDir dir_;
    MessageRecorder messages_;
    TProject project_;
};

} // namespace kestro::project_testing
