// The open till of the practice café, for views that are shown above its landing screen.
#pragma once

#include "support/app_fixture.h"
#include "ui/navigator.h"

namespace vanu::test {

class CafeFixture : public AppFixture {
protected:
    void SetUp() override { openTill(); }
};

} // namespace vanu::test
