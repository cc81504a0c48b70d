// The service that patches an installed terminal.
#pragma once

#include "base/task.h"
#include "platform/replaceable.h"

#include <optional>

namespace vanu {

/// This build has no such service: it is not available, and never has a patch.
class CodePush : public Replaceable<CodePush> {
public:
    [[nodiscard]] virtual bool isAvailable() const { return false; }
    [[nodiscard]] virtual std::optional<int> currentPatchNumber() const { return std::nullopt; }
    [[nodiscard]] virtual Task<bool> isNewPatchAvailableForDownload() { co_return false; }
    [[nodiscard]] virtual std::optional<int> nextPatchNumber() const { return std::nullopt; }
    [[nodiscard]] virtual Task<> downloadUpdate() { co_return; }
    [[nodiscard]] virtual bool isNewPatchReadyToInstall() const { return false; }
};

} // namespace vanu
