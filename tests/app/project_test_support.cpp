/*
 * Helpers shared by the project tests: they find the sample project files and move bytes between
 * disk and a project in a temporary folder. The sample list walks the examples folder and three
 * test-data folders. ProjectFixture writes input into its QTemporaryDir with WriteBytes and loads
 * it through TProject::LoadFromFile. SaveAs saves under a new name and reads the bytes back, so
 * tests can compare file contents.
 */
#include "project_test_support.h"

#include "ProjectFiles.h"

namespace kestro::project_testing {

QString ExamplesFolder() { return QStringLiteral(KESTRO_EXAMPLES); }
QString TestDataFolder() { return QStringLiteral(KESTRO_TEST_DATA); }

std::vector<std::string> SampleProjects()
{
    std::vector<std::string> paths;
    // Folders are searched in a fixed order, with names sorted inside each, so the list and the
    // test names built from it stay stable. A folder that does not exist adds nothing.
    for (const QString& folder : {ExamplesFolder(), TestDataFolder(), TestDataFolder() + QStringLiteral("/golden"),
                                  TestDataFolder() + QStringLiteral("/reference")})
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.ks6d")}, QDir::Files, QDir::Name))
            paths.push_back((folder + u'/' + name).toStdString());
    return paths;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // This uses EXPECT because the function returns a value; when the open fails, readAll returns
    // an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT is allowed here because the function returns void; a failed open returns early
    // without writing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// For example, "a\nb" becomes "a\r\nb".
QByteArray Crlf(const char* text) { return QByteArray(text).replace("\n", "\r\n"); }

bool ProjectFixture::LoadText(const QByteArray& text, ProjectLayout layout, const QString& name)
{
    WriteBytes(PathOf(name), text);
    return project_.LoadFromFile(PathOf(name), layout);
}

bool ProjectFixture::LoadCopy(const QString& samplePath)
{
    const QString name = QFileInfo(samplePath).fileName();
    WriteBytes(PathOf(name), ReadBytes(samplePath));
    // The ".cpt" file with the same base name is copied beside the copy before loading, so the
    // load finds it next to the project.
    const QString cpt = ChangeFileExt(samplePath, QStringLiteral(".cpt"));
    if (QFile::exists(cpt))
        WriteBytes(ChangeFileExt(PathOf(name), QStringLiteral(".cpt")), ReadBytes(cpt));
    return project_.LoadFromFile(PathOf(name), ProjectLayout::Current);
}

QByteArray ProjectFixture::SaveAs(const QString& name)
{
    // SaveToFile takes no path, so the name must be set first.
    project_.SetDataFileName(PathOf(name));
    project_.SaveToFile();
    return ReadBytes(PathOf(name));
}

} // namespace kestro::project_testing
