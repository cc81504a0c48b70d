/*
 * Resolves relative paths against the source folder fixed at compile time and the running
 * program's own folder, without checking that the file exists.
 */
#include "support/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace vanu::test {

QString sourcePath(const QString& relative)
{
    return QDir(VANU_SOURCE_DIR).filePath(relative);
}

QString buildPath(const QString& relative)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(relative);
}

} // namespace vanu::test
