// Makes the long-lived controllers and joins them up.
#pragma once

namespace vanu {

class Prompts;
class Registry;
struct Folders;

/// Opens the stores, then creates and connects the controllers. No task, timer or socket starts
/// here, so it may throw and leave nothing running.
void launchPrecheck(Registry& registry, const Folders& folders, Prompts& prompts);

/// Starts the timers, listeners and scheduled jobs, once the secrets are loaded.
void startJobs();

} // namespace vanu
