/*
 * Makes the terminal's three folders, either in the user's standard places or under one root, and
 * replaces single files in them or elsewhere. Both makers go through `makePrivateFolder`, so a
 * `Folders` value exists only once all three paths do.
 */
#include "platform/folders.h"

#include "base/error_report.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace vanu {

Folders Folders::standard()
{
    // Qt derives two of these places from the application's names, so those must be set before
    // this is called.
    const auto place = &QStandardPaths::writableLocation;
    return {
        .applicationSupport = makePrivateFolder(place(QStandardPaths::AppDataLocation)),
        .documents = makePrivateFolder(place(QStandardPaths::DocumentsLocation) + "/Vanu"),
        .cache = makePrivateFolder(place(QStandardPaths::CacheLocation)),
    };
}

Folders Folders::under(const QString& root)
{
    return {
        .applicationSupport = makePrivateFolder(root + "/support"),
        .documents = makePrivateFolder(root + "/documents"),
        .cache = makePrivateFolder(root + "/cache"),
        .selfContained = true,
    };
}

QString makePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Error("The folder " + QDir::toNativeSeparators(path) + " cannot be created");
    // Applied to a folder that was there before too. For a folder, the execute right is the right
    // to enter it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QDir(path).absolutePath();
}

void writePrivateFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // The rights are set before the first byte is written, so the content does not lie open
    // meanwhile. The bytes go to a temporary file that replaces the old one only in `commit()`; a
    // failure before that leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(content) != content.size() || !file.commit()) {
        throw Error(QDir::toNativeSeparators(path) + " cannot be saved: " + file.errorString());
    }
}

} // namespace vanu
