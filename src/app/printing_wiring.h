// Creates the print service and connects it to the requests that come from other terminals.
#pragma once

namespace vanu {

class Prompts;
class Registry;

/// The data layer and the links must be registered.
void createPrinting(Registry& registry, Prompts& prompts);

} // namespace vanu
