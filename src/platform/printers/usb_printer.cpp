#include "base/error_report.h"
#include "platform/blocking_job.h"
#include "platform/printers/printer_device.h"
#include "platform/printers/usb_address.h"

#include <QScopeGuard>

#include <libusb.h>

#include <functional>
#include <memory>
#include <span>

namespace vanu {
namespace {

constexpr unsigned transferLimitMs = 20'000;

using Handle = std::unique_ptr<libusb_device_handle, decltype(&libusb_close)>;

/// Where a printer takes its data.
struct Inlet {
    int interfaceNumber;
    int alternateSetting;
    unsigned char endpoint;
};

void check(auto status)
{
    if (status < 0)
        throw Error(QString("USB: ") + libusb_error_name(static_cast<int>(status)));
}

bool isBulkOut(const libusb_endpoint_descriptor& endpoint)
{
    return (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_OUT
           && (endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) == LIBUSB_TRANSFER_TYPE_BULK;
}

/// Nothing when the device is no printer.
std::optional<Inlet> findInlet(libusb_device* device)
{
    libusb_config_descriptor* configuration = nullptr;
    if (libusb_get_active_config_descriptor(device, &configuration) < 0)
        return std::nullopt;
    const auto release = qScopeGuard([&] { libusb_free_config_descriptor(configuration); });
    for (const auto& offered : std::span(configuration->interface, configuration->bNumInterfaces)) {
        for (const auto& setting : std::span(offered.altsetting, offered.num_altsetting)) {
            const std::span endpoints(setting.endpoint, setting.bNumEndpoints);
            const auto out = std::ranges::find_if(endpoints, isBulkOut);
            if (setting.bInterfaceClass == LIBUSB_CLASS_PRINTER && out != endpoints.end())
                return Inlet{setting.bInterfaceNumber, setting.bAlternateSetting,
                             out->bEndpointAddress};
        }
    }
    return std::nullopt;
}

UsbAddress addressOf(libusb_device_handle* handle)
{
    libusb_device* device = libusb_get_device(handle);
    libusb_device_descriptor descriptor{};
    check(libusb_get_device_descriptor(device, &descriptor));
    unsigned char name[256]{};
    libusb_get_string_descriptor_ascii(handle, descriptor.iProduct, name, sizeof name - 1);
    return {.vendorId = QString::number(descriptor.idVendor),
            .name = QString::fromLatin1(reinterpret_cast<const char*>(name)).trimmed(),
            .productId = QString::number(descriptor.idProduct),
            .address = QString::number(libusb_get_device_address(device))};
}

void write(libusb_device_handle* handle, const Inlet& inlet, QByteArray bytes)
{
    // Fails harmlessly on systems where no kernel driver holds the printer.
    libusb_set_auto_detach_kernel_driver(handle, 1);
    check(libusb_claim_interface(handle, inlet.interfaceNumber));
    const auto release =
        qScopeGuard([&] { libusb_release_interface(handle, inlet.interfaceNumber); });
    if (inlet.alternateSetting != 0)
        check(libusb_set_interface_alt_setting(handle, inlet.interfaceNumber,
                                               inlet.alternateSetting));
    int sent = 0;
    check(libusb_bulk_transfer(handle, inlet.endpoint,
                               reinterpret_cast<unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &sent, transferLimitMs));
    if (sent != bytes.size())
        throw Error("USB: the printer took only a part");
}

/// Opens each attached printer in turn until `visit` answers true. Throws Error.
void visitPrinters(const std::function<bool(libusb_device_handle*, const Inlet&)>& visit)
{
    libusb_context* context = nullptr;
    check(libusb_init(&context));
    const auto leave = qScopeGuard([&] { libusb_exit(context); });
    libusb_device** devices = nullptr;
    const auto count = libusb_get_device_list(context, &devices);
    check(count);
    const auto release = qScopeGuard([&] { libusb_free_device_list(devices, 1); });

    for (libusb_device* device : std::span(devices, count)) {
        const std::optional<Inlet> inlet = findInlet(device);
        libusb_device_handle* opened = nullptr;
        if (!inlet || libusb_open(device, &opened) < 0)
            continue;
        const Handle handle(opened, libusb_close);
        if (visit(opened, *inlet))
            return;
    }
}

void printOnFirstMatch(const QString& address, const QByteArray& bytes)
{
    const std::optional<UsbAddress> wanted = UsbAddress::parse(address);
    if (!wanted)
        throw Error("Not a USB address: " + address);
    bool printed = false;
    visitPrinters([&](libusb_device_handle* handle, const Inlet& inlet) {
        if (!wanted->names(addressOf(handle)))
            return false;
        write(handle, inlet, bytes);
        return printed = true;
    });
    if (!printed)
        throw Error("No such USB printer can be opened: " + address);
}

QStringList attachedPrinters()
{
    QStringList names;
    visitPrinters([&](libusb_device_handle* handle, const Inlet&) {
        names << addressOf(handle).name;
        return false;
    });
    return names;
}

} // namespace

Task<QStringList> UsbPrinter::attached()
{
    auto names = std::make_shared<QStringList>();
    co_await runBlockingJob([names] { *names = attachedPrinters(); });
    co_return *names;
}

Task<bool> UsbPrinter::print(QString address, QByteArray bytes)
{
    return runBlockingJob([=] { printOnFirstMatch(address, bytes); });
}

} // namespace vanu
