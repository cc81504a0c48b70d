// A fixture with the terminal's folders and open preferences in the temporary folder.
#pragma once

#include "store/pref_keys.h"
#include "store/preference_controller.h"
#include "support/base_fixture.h"

namespace vanu::test {

class PrefFixture : public BaseFixture {
protected:
    const Folders folders = Folders::under(folder.path());
    /// Emplace it anew to act out a restart.
    std::optional<PreferenceController> preferences{std::in_place, folders};
};

} // namespace vanu::test
