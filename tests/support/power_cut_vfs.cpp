/*
 * Wraps SQLite's default file system and keeps an image in memory of each named file that is not
 * deleted on closing. `open` ties a handle to the image for its path, shared by all handles on
 * that path; `read`, `write`, `truncate` and `fileSize` work on the image alone, and `sync`
 * carries the changes to the real file. Locks, shared memory and the remaining calls pass straight
 * to the default file system. One mutex guards the table of images, and each image has its own for
 * its bytes and ranges.
 */
#include "support/power_cut_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace vanu::test {
namespace {

/// What the process sees of one file: its last synced image with the writes since laid over it.
/// The disk holds the synced image, plus the part of a sync that was under way.
struct Content {
    // Connections on several threads can share one image. The callbacks hold this lock while they
    // use it, and `markUnsynced` relies on its caller for that.
    std::mutex lock;
    std::string bytes;
    /// Bytes written since the last sync, by start, merged where they touch.
    std::map<sqlite3_int64, sqlite3_int64> unsynced;
    // Tells the next `sync` to set the real file's length, which writing the ranges alone would
    // never reduce.
    bool shrunk = false;

    // Adds the range from `start` up to but not including `end`. With 0–100 and 200–300 in the
    // map, marking 100–200 joins all three into 0–300.
    void markUnsynced(sqlite3_int64 start, sqlite3_int64 end)
    {
        // The ranges neither overlap nor touch, so of those starting at or before `start` only the
        // last can reach it.
        auto after = unsynced.upper_bound(start);
        if (after != unsynced.begin()) {
            auto before = std::prev(after);
            if (before->second >= start) {
                start = before->first;
                end = std::max(end, before->second);
                after = unsynced.erase(before);
            }
        }
        while (after != unsynced.end() && after->first <= end) {
            end = std::max(end, after->second);
            after = unsynced.erase(after);
        }
        unsynced.emplace(start, end);
    }
};

/// What SQLite itself writes at most in one go: its largest page.
constexpr sqlite3_int64 largestWrite = 65536;

// Set before the wrapper is registered, so the callbacks can rely on it.
sqlite3_vfs* underlying = nullptr;
std::mutex contentsLock;
/// By path. A file's content outlives its handles, as the operating system's cache does.
std::map<std::string, std::shared_ptr<Content>> contents;

// SQLite supplies this as raw memory and runs no constructor or destructor, so `open` sets the
// fields and `close` deletes the shared pointer by hand. `base` must come first, because SQLite
// passes a pointer to it that `fileOf` casts back.
struct File {
    sqlite3_file base;
    /// The default file system's handle, which holds the locks and the shared memory.
    sqlite3_file* real;
    /// Null for files without a name, which die with their handle anyway.
    std::shared_ptr<Content>* content;
};

File& fileOf(sqlite3_file* file)
{
    return *reinterpret_cast<File*>(file);
}

int close(sqlite3_file* file)
{
    File& self = fileOf(file);
    // Gives up this handle's share only. Unsynced bytes are not written here; they stay in the
    // image for the next handle.
    delete self.content;
    self.content = nullptr;
    // The real handle has no methods if its opening failed.
    return self.real->pMethods ? self.real->pMethods->xClose(self.real) : SQLITE_OK;
}

int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    File& self = fileOf(file);
    if (!self.content)
        return self.real->pMethods->xRead(self.real, buffer, amount, offset);
    Content& content = **self.content;
    const std::scoped_lock guard(content.lock);
    const auto size = static_cast<sqlite3_int64>(content.bytes.size());
    // With 100 bytes in the image, a read of 50 at offset 80 finds 20 available, copies them,
    // zeroes the other 30 and reports a short read. At offset 120 the difference is negative and
    // the clamp makes it 0.
    const sqlite3_int64 available = std::clamp<sqlite3_int64>(size - offset, 0, amount);
    std::memcpy(buffer, content.bytes.data() + std::min(offset, size), available);
    if (available == amount)
        return SQLITE_OK;
    // SQLite requires the rest of the buffer to be zeroed on a short read.
    std::memset(static_cast<char*>(buffer) + available, 0, amount - available);
    return SQLITE_IOERR_SHORT_READ;
}

int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    File& self = fileOf(file);
    if (!self.content)
        return self.real->pMethods->xWrite(self.real, buffer, amount, offset);
    Content& content = **self.content;
    const std::scoped_lock guard(content.lock);
    // A write beyond the end grows the image first, and any gap before it is filled with zeros.
    if (content.bytes.size() < static_cast<std::size_t>(offset + amount))
        content.bytes.resize(offset + amount);
    std::memcpy(content.bytes.data() + offset, buffer, amount);
    content.markUnsynced(offset, offset + amount);
    return SQLITE_OK;
}

int truncate(sqlite3_file* file, sqlite3_int64 size)
{
    File& self = fileOf(file);
    if (!self.content)
        return self.real->pMethods->xTruncate(self.real, size);
    Content& content = **self.content;
    const std::scoped_lock guard(content.lock);
    if (static_cast<std::size_t>(size) < content.bytes.size()) {
        // Ranges beyond the new end stay in the map; `sync` cuts them off at the image's size.
        content.bytes.resize(size);
        content.shrunk = true;
    }
    return SQLITE_OK;
}

/// Puts the file's unsynced writes on the disk.
int sync(sqlite3_file* file, int flags)
{
    File& self = fileOf(file);
    if (self.content) {
        Content& content = **self.content;
        // Held while the ranges are written, so that no other handle changes them during the loop,
        // and released before the real sync.
        const std::scoped_lock guard(content.lock);
        const auto size = static_cast<sqlite3_int64>(content.bytes.size());
        const sqlite3_io_methods& real = *self.real->pMethods;
        if (std::exchange(content.shrunk, false)) {
            if (const int result = real.xTruncate(self.real, size); result != SQLITE_OK)
                return result;
        }
        for (const auto& [start, end] : content.unsynced) {
            // Merged writes can be longer than the default file system takes in one call: it
            // writes at most 128 KiB less a byte, and reports the rest as a full disk.
            for (sqlite3_int64 at = start; at < std::min(end, size); at += largestWrite) {
                // For a range of 0–200000 in an image of 150000 bytes, the calls write 65536,
                // 65536 and 18928 bytes.
                const auto amount = static_cast<int>(std::min({end, size, at + largestWrite}) - at);
                if (const int result =
                        real.xWrite(self.real, content.bytes.data() + at, amount, at);
                    result != SQLITE_OK)
                    return result;
            }
        }
        // Reached only when all writes succeeded. After a failed write the ranges remain, and the
        // next sync writes them again.
        content.unsynced.clear();
    }
    return self.real->pMethods->xSync(self.real, flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    File& self = fileOf(file);
    if (!self.content)
        return self.real->pMethods->xFileSize(self.real, size);
    Content& content = **self.content;
    // The size that the process sees, which can differ from the real file's until the next sync.
    const std::scoped_lock guard(content.lock);
    *size = static_cast<sqlite3_int64>(content.bytes.size());
    return SQLITE_OK;
}

int lock(sqlite3_file* file, int level)
{
    return fileOf(file).real->pMethods->xLock(fileOf(file).real, level);
}

int unlock(sqlite3_file* file, int level)
{
    return fileOf(file).real->pMethods->xUnlock(fileOf(file).real, level);
}

int checkReservedLock(sqlite3_file* file, int* reserved)
{
    return fileOf(file).real->pMethods->xCheckReservedLock(fileOf(file).real, reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument)
{
    // These would size the file on the disk behind the cache's back.
    if (fileOf(file).content
        && (operation == SQLITE_FCNTL_SIZE_HINT || operation == SQLITE_FCNTL_CHUNK_SIZE))
        return SQLITE_OK;
    return fileOf(file).real->pMethods->xFileControl(fileOf(file).real, operation, argument);
}

int sectorSize(sqlite3_file* file)
{
    return fileOf(file).real->pMethods->xSectorSize(fileOf(file).real);
}

int deviceCharacteristics(sqlite3_file* file)
{
    return fileOf(file).real->pMethods->xDeviceCharacteristics(fileOf(file).real);
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    // The index of a write-ahead log lives in this shared memory, outside the images. SQLite can
    // rebuild it from the log.
    return fileOf(file).real->pMethods->xShmMap(fileOf(file).real, region, size, extend, memory);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return fileOf(file).real->pMethods->xShmLock(fileOf(file).real, offset, count, flags);
}

void shmBarrier(sqlite3_file* file)
{
    fileOf(file).real->pMethods->xShmBarrier(fileOf(file).real);
}

int shmUnmap(sqlite3_file* file, int deleteFlag)
{
    return fileOf(file).real->pMethods->xShmUnmap(fileOf(file).real, deleteFlag);
}

// Version 2 has no memory mapping, so every read comes through `read`.
constexpr sqlite3_io_methods methods = {
    .iVersion = 2,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = shmMap,
    .xShmLock = shmLock,
    .xShmBarrier = shmBarrier,
    .xShmUnmap = shmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

std::shared_ptr<Content> contentOf(const std::string& path, sqlite3_file* real)
{
    // Held during loading too, so that two handles opening the same path at once get one image.
    const std::scoped_lock guard(contentsLock);
    std::shared_ptr<Content>& content = contents[path];
    // The disk is read only for a path without an image; later handles see the image, unsynced
    // writes included.
    if (!content) {
        content = std::make_shared<Content>();
        sqlite3_int64 size = 0;
        if (real->pMethods->xFileSize(real, &size) != SQLITE_OK)
            throw std::runtime_error("cannot size " + path);
        content->bytes.resize(size);
        if (size > 0
            && real->pMethods->xRead(real, content->bytes.data(), static_cast<int>(size), 0)
                   != SQLITE_OK)
            throw std::runtime_error("cannot read " + path);
    }
    return content;
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    File& self = fileOf(file);
    // The real handle lies right behind this one, in the space that `installPowerCutFileSystem`
    // adds to `szOsFile`.
    self.real = reinterpret_cast<sqlite3_file*>(&self + 1);
    self.content = nullptr;
    // SQLite calls `xClose` even after a failed open if the methods are set, so they stay null
    // until the real open succeeds.
    self.base.pMethods = nullptr;
    self.real->pMethods = nullptr;
    const int result = underlying->xOpen(underlying, name, self.real, flags, outFlags);
    if (result != SQLITE_OK) {
        // SQLite sees no methods on the outer handle and will not close it, so the real one must
        // be closed here.
        if (self.real->pMethods)
            self.real->pMethods->xClose(self.real);
        return result;
    }
    self.base.pMethods = &methods;
    if (name && (flags & SQLITE_OPEN_DELETEONCLOSE) == 0) {
        // An exception must not pass through SQLite's C code, so it becomes an error code.
        try {
            self.content = new std::shared_ptr<Content>(contentOf(name, self.real));
        } catch (const std::exception&) {
            close(file);
            self.base.pMethods = nullptr;
            return SQLITE_IOERR_READ;
        }
    }
    return SQLITE_OK;
}

int remove(sqlite3_vfs*, const char* name, int syncFolder)
{
    {
        // A new file at this path must not start with the old bytes. Handles still open keep their
        // share of the old image.
        const std::scoped_lock guard(contentsLock);
        contents.erase(name);
    }
    // The deletion does not wait for a sync: it goes to the real file system at once.
    return underlying->xDelete(underlying, name, syncFolder);
}

int access(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return underlying->xAccess(underlying, name, flags, result);
}

int fullPathname(sqlite3_vfs*, const char* name, int size, char* path)
{
    return underlying->xFullPathname(underlying, name, size, path);
}

} // namespace

void installPowerCutFileSystem(bool asDefault)
{
    // Built on the first call only; a further call registers the same object again and just
    // decides anew whether it is the default.
    static sqlite3_vfs vfs = [] {
        // Looked up before the wrapper is registered, or the wrapper could find itself and call
        // itself without end.
        underlying = sqlite3_vfs_find(nullptr);
        sqlite3_vfs wrapper = *underlying;
        // Version 3 would promise the system call overrides, which are not forwarded here.
        wrapper.iVersion = std::min(underlying->iVersion, 2);
        // SQLite allocates this much per handle: if `File` takes 24 bytes and the default handle
        // 120, it is 144.
        wrapper.szOsFile = static_cast<int>(sizeof(File)) + underlying->szOsFile;
        wrapper.zName = powerCutFileSystem;
        wrapper.pNext = nullptr;
        wrapper.xOpen = open;
        wrapper.xDelete = remove;
        wrapper.xAccess = access;
        wrapper.xFullPathname = fullPathname;
        // This and the lambdas below pass `underlying` on, so that the default file system gets
        // its own structure instead of the wrapper's.
        wrapper.xDlOpen = [](sqlite3_vfs*, const char* name) {
            return underlying->xDlOpen(underlying, name);
        };
        wrapper.xDlError = [](sqlite3_vfs*, int size, char* message) {
            underlying->xDlError(underlying, size, message);
        };
        wrapper.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
            return underlying->xDlSym(underlying, library, symbol);
        };
        wrapper.xDlClose = [](sqlite3_vfs*, void* library) {
            underlying->xDlClose(underlying, library);
        };
        wrapper.xRandomness = [](sqlite3_vfs*, int size, char* output) {
            return underlying->xRandomness(underlying, size, output);
        };
        wrapper.xSleep = [](sqlite3_vfs*, int microseconds) {
            return underlying->xSleep(underlying, microseconds);
        };
        wrapper.xCurrentTime = [](sqlite3_vfs*, double* now) {
            return underlying->xCurrentTime(underlying, now);
        };
        wrapper.xGetLastError = [](sqlite3_vfs*, int size, char* message) {
            return underlying->xGetLastError(underlying, size, message);
        };
        wrapper.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
            return underlying->xCurrentTimeInt64(underlying, now);
        };
        return wrapper;
    }();
    sqlite3_vfs_register(&vfs, asDefault ? 1 : 0);
}

} // namespace vanu::test
