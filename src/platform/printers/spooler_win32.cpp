#include "platform/printers/spooler.h"

#include <windows.h>
#include <winspool.h>

#include <memory>
#include <stdexcept>

namespace vanu {
namespace {

std::wstring widened(const std::string& utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    const int size = static_cast<int>(utf8.size());
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size));
    return wide;
}

std::runtime_error lastFailure()
{
    return std::runtime_error("Spooler error " + std::to_string(GetLastError()));
}

} // namespace

void spoolRawJob(const std::string& printer, const std::string& jobName, const std::string& bytes)
{
    HANDLE handle = nullptr;
    if (!OpenPrinterW(widened(printer).data(), &handle, nullptr))
        throw lastFailure();
    const std::unique_ptr<void, decltype(&ClosePrinter)> closer(handle, ClosePrinter);

    std::wstring name = widened(jobName);
    std::wstring dataType = L"RAW";
    DOC_INFO_1W document{name.data(), nullptr, dataType.data()};
    if (!StartDocPrinterW(handle, 1, reinterpret_cast<BYTE*>(&document)))
        throw lastFailure();

    const auto size = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (StartPagePrinter(handle)
        && WritePrinter(handle, const_cast<char*>(bytes.data()), size, &written) && written == size
        && EndPagePrinter(handle) && EndDocPrinter(handle))
        return;

    const std::runtime_error failure = lastFailure();
    AbortPrinter(handle);
    throw failure;
}

} // namespace vanu
