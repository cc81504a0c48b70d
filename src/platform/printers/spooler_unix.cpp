/*
 * Creates a CUPS job, sends the bytes as its one raw document and closes it. CUPS keeps the
 * password callback by thread, so it is set in each call, whichever thread that comes on.
 */
#include "platform/printers/spooler.h"

#include <cups/cups.h>

#include <stdexcept>

namespace vanu {

void spoolRawJob(const std::string& printer, const std::string& jobName, const std::string& bytes)
{
    http_t* const server = CUPS_HTTP_DEFAULT;
    const char* const queue = printer.c_str();
    // CUPS would otherwise ask for a password on the console, and wait.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*,
                          void*) -> const char* { return nullptr; },
                       nullptr);

    // The result is 0 when CUPS refuses the job; the steps below are then passed over and there is
    // nothing to cancel.
    const int job = cupsCreateJob(server, queue, jobName.c_str(), 0, nullptr);
    if (job != 0
        && cupsStartDocument(server, queue, job, jobName.c_str(), CUPS_FORMAT_RAW, 1)
               == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(server, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE
        && cupsFinishDocument(server, queue) <= IPP_STATUS_OK_CONFLICTING)
        return;

    // Read before the cancelling, which is a request of its own and would replace the last error.
    // The exception keeps its own copy of the text.
    const char* const reason = cupsLastErrorString();
    const std::runtime_error failure(std::string("CUPS: ") + (reason ? reason : "no answer"));
    // A job that was created but not completed would otherwise stay in the queue.
    if (job != 0)
        cupsCancelJob2(server, queue, job, 0);
    throw failure;
}

} // namespace vanu
