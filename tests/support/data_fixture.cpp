#include "support/data_fixture.h"

namespace vanu::test {

DataFixture::DataFixture()
{
    db.initialiseDbs(folders);
}

} // namespace vanu::test
