// A fixture with the stores open in a temporary folder.
#pragma once

#include "data/database_controller.h"
#include "support/pref_fixture.h"
#include "support/scripted_prompts.h"

namespace vanu::test {

class DataFixture : public PrefFixture {
protected:
    DataFixture();

    ScriptedPrompts prompts;
    DatabaseController db{prompts};
};

} // namespace vanu::test
