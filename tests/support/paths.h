// Where tests find the project's own files.
#pragma once

#include <QString>

namespace vanu::test {

/// A file of the source tree, by its path from the project's root.
[[nodiscard]] QString sourcePath(const QString& relative);

/// A file beside the built programs.
[[nodiscard]] QString buildPath(const QString& relative);

} // namespace vanu::test
