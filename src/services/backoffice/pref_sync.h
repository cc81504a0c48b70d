// Which of the terminal's settings go to the back office, and which it may write back.
#pragma once

#include "base/json.h"

namespace vanu {

/// The settings as they go up.
struct PrefData {
    Json values = Json::object();
    /// Of the values, so that unchanged settings are not sent again.
    QString checksum;

    [[nodiscard]] static PrefData collect();
};

/// Writes the texts and booleans among the back office's settings, in one commit.
void storeReceivedPrefs(const Json& values);

} // namespace vanu
