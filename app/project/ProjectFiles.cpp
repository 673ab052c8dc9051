#include "ProjectFiles.h"

#include "EntryErrors.h"

#include <QSaveFile>

#include <memory>

namespace kestro {

QString ChangeFileExt(const QString& path, const QString& extension)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    if (dot < 0 || dot < slash)
        return path + extension;
    return path.left(dot) + extension;
}

QString OneLine(QString text)
{
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return text;
}

qint64 WriteBytes(const QString& path, QIODevice& file, const QByteArray& bytes)
{
    (void)path;
    return file.write(bytes);
}

namespace {

EInOutError CannotWrite(const QString& path, const QSaveFile& file)
{
    return EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}

} // namespace

void WriteFilesTogether(const std::vector<FileImage>& files, const FileWriter& writer)
{
    // A temporary that is not committed is removed with its QSaveFile, also
    // when the writer raises.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileImage& image : files) {
        auto file = std::make_unique<QSaveFile>(image.Path);
        // The flush hands the last buffered bytes to the system, so that a
        // full disk shows here and not while the first files are renamed.
        if (!file->open(QIODevice::WriteOnly) || writer(image.Path, *file, image.Bytes) != image.Bytes.size() ||
            !file->flush())
            throw CannotWrite(image.Path, *file);
        written.push_back(std::move(file));
    }
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!written[i]->commit())
            throw CannotWrite(files[i].Path, *written[i]);
}

void WriteWholeFile(const QString& path, const QByteArray& bytes) { WriteFilesTogether({{path, bytes}}); }

} // namespace kestro
