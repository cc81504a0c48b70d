// The folders in which the terminal keeps its files.
#pragma once

#include <QString>

namespace vanu {

/// The folders exist and only their owner may enter them. Both makers throw Error otherwise.
struct Folders {
    QString applicationSupport;
    QString documents;
    QString cache;
    /// Everything lives under one chosen folder, so nothing may go to the user's keyring.
    bool selfContained = false;

    /// The terminal's own folders in the user's standard places.
    [[nodiscard]] static Folders standard();
    /// For `--data-dir`.
    [[nodiscard]] static Folders under(const QString& root);
};

/// Creates the folder where it is missing, closes it to other users and gives its absolute path.
QString makePrivateFolder(const QString& path);

/// Replaces the file in one step by one that only its owner may read. Throws Error.
void writePrivateFile(const QString& path, const QByteArray& content);

} // namespace vanu
