/*
 * Copies the address and the bytes into a job for a worker thread, as the spooler call blocks; an
 * exception from that call comes out as false.
 */
#include "platform/blocking_job.h"
#include "platform/printers/printer_device.h"
#include "platform/printers/spooler.h"

namespace vanu {

Task<bool> SpoolerPrinter::print(QString address, QByteArray bytes)
{
    return runBlockingJob([printer = address.toStdString(), data = bytes.toStdString()] {
        spoolRawJob(printer, "POS_PRINT", data);
    });
}

} // namespace vanu
