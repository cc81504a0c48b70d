// What the command line says.
#pragma once

#include "platform/folders.h"

#include <QSize>
#include <QStringList>

#include <optional>

namespace vanu {

struct LaunchOptions {
    Folders folders;
    QString deploymentFile;
    /// Full screen without one.
    std::optional<QSize> windowSize;
    /// Runs the customer display in place of the terminal.
    bool customerDisplay = false;

    /// Throws Error on a malformed argument. Ends the process for --help and --version.
    [[nodiscard]] static LaunchOptions parse(const QStringList& arguments);
};

} // namespace vanu
