// The shift controller: made once, told when the floor opens and when another terminal changes
// the shift.
#pragma once

namespace vanu {

class Registry;

void wireShifts(Registry& registry);

} // namespace vanu
