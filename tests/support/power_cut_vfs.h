// An SQLite file system on which a killed process is a power cut.
#pragma once

namespace vanu::test {

/// Makes every SQLite file that this process opens afterwards keep its writes in memory until
/// SQLite syncs it: only then do they reach the disk. Whatever was written but not yet synced
/// vanishes with the process, as it would from a disk cache when the power fails. Unless it is
/// the default, only files opened with its name, `powerCutFileSystem`, use it.
void installPowerCutFileSystem(bool asDefault = true);

inline constexpr char powerCutFileSystem[] = "power-cut";

} // namespace vanu::test
