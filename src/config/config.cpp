/*
 * Answers what the edition in force is called, looks like and connects to. Most answers come from
 * one table: a getter finds the row for Config::appFlavor and, for an address, follows the row's
 * member pointer into the current Deployment. Nothing is cached, so changing appFlavor takes
 * effect at the next call. The sibling brand's differences outside the table hang on
 * isSiblingBrand.
 */
#include "config/config.h"

#include "base/money.h"
#include "config/deployment.h"

#include <algorithm>
#include <array>

namespace vanu {
namespace {

using Address = QString Deployment::*;

// Addresses are held as pointers to Deployment members, which lets the table be constexpr while
// the texts are read at run time. A null pointer means that the edition has no such address.
struct Edition {
    Flavor flavor;
    const char* flavorName;
    const char* title;
    Address endPoint;
    Address vanuNode;
    Address fileDownload;
};

// Each Flavor needs a row here, because editionOf dereferences the search result. Rows are found
// by flavour, not by position; their order shows only in what selectableFlavors returns.
constexpr auto editions = std::to_array<Edition>({
    {Flavor::VANU, "VANU", "Vanu", &Deployment::productionRest, &Deployment::productionService,
     &Deployment::productionInstaller},
    {Flavor::VANU_RETAIL, "VANU_RETAIL", "Vanu Retail", &Deployment::productionRest,
     &Deployment::productionService, &Deployment::website},
    {Flavor::VANU_DEV, "VANU_DEV", "Vanu", &Deployment::developmentRest,
     &Deployment::developmentService, &Deployment::developmentInstaller},
    {Flavor::VANU_RETAIL_DEV, "VANU_RETAIL_DEV", "Vanu", &Deployment::developmentRest,
     &Deployment::developmentService, &Deployment::selfOrderingSite},
    {Flavor::VANU_PRO_DEV_, "VANU_PRO_DEV_", "Vanu", &Deployment::server3Rest,
     &Deployment::server3Rest, &Deployment::selfOrderingSite},
    {Flavor::RONDU, "RONDU", "Rondu", &Deployment::siblingRest, &Deployment::siblingService,
     nullptr},
    {Flavor::VANU_ONLINE_ORDERING, "VANU_ONLINE_ORDERING", "Vanu", &Deployment::productionRest,
     &Deployment::productionService, nullptr},
    {Flavor::KIOSK, "KIOSK", "Vanu Self Kiosk", &Deployment::productionRest,
     &Deployment::productionService, &Deployment::website},
    {Flavor::STAGING, "STAGING", "Vanu", &Deployment::stagingRest, &Deployment::productionService,
     &Deployment::selfOrderingSite},
    {Flavor::KDS, "KDS", "KDS", &Deployment::productionRest, &Deployment::server2Rest,
     &Deployment::selfOrderingSite},
});

// Indexed by the enum's value, so the names must stay in the order of exclusionKeys, and a new
// kind needs its name at the same place.
constexpr std::array exclusionNames{"PRODUCT",        "CATEGORY",  "SUB_CATEGORY",     "COMBOS",
                                    "COMBO_CATEGORY", "MODIFIERS", "MODIFIER_CATEGORY"};

const Edition& editionOf(Flavor flavor)
{
    return *std::ranges::find(editions, flavor, &Edition::flavor);
}

QString deployed(Address address)
{
    // A null member pointer must not be followed, so it becomes an empty text, as for RONDU's
    // fileDownload.
    return address ? Deployment::current().*address : QString();
}

bool isSiblingBrand()
{
    return Config::appFlavor == Flavor::RONDU;
}

} // namespace

QString nameOf(Flavor flavor)
{
    return editionOf(flavor).flavorName;
}

QString textOf(Flavor flavor)
{
    return "Flavor." + nameOf(flavor);
}

std::optional<Flavor> flavorNamed(const QString& name)
{
    // The match is exact and case-sensitive: "KDS" is found, but "kds" and the "Flavor.KDS" of
    // textOf are not. Stored text must therefore come from nameOf.
    for (const Edition& edition : editions) {
        if (name == edition.flavorName)
            return edition.flavor;
    }
    return std::nullopt;
}

std::vector<Flavor> selectableFlavors()
{
    std::vector<Flavor> flavors;
    for (const Edition& edition : editions) {
        if (edition.flavor != Flavor::RONDU)
            flavors.push_back(edition.flavor);
    }
    return flavors;
}

QString nameOf(exclusionKeys kind)
{
    // A value without a name makes at() throw instead of reading past the array.
    return exclusionNames.at(static_cast<std::size_t>(kind));
}

QString textOf(exclusionKeys kind)
{
    return "exclusionKeys." + nameOf(kind);
}

QString Config::endPoint()
{
    return deployed(editionOf(appFlavor).endPoint);
}

QString Config::vanuNode()
{
    return deployed(editionOf(appFlavor).vanuNode);
}

QString Config::eventServer()
{
    // Chosen by brand and not by row, so the development and staging flavours get the production
    // events address too.
    return deployed(isSiblingBrand() ? &Deployment::siblingEvents : &Deployment::productionEvents);
}

QString Config::fileDownload()
{
    return deployed(editionOf(appFlavor).fileDownload);
}

QString Config::razorKey()
{
    // Depends on the deployment alone; the flavour plays no part.
    return Deployment::current().razorKey;
}

QString Config::name()
{
    // Several flavours share the title "Vanu", so it cannot tell them apart; nameOf can.
    return editionOf(appFlavor).title;
}

QString Config::splashText()
{
    return isSiblingBrand() ? "Kia Ora ! Rondu" : "Kia Ora ! Vanu Cloud POS";
}

QString Config::logo()
{
    return isSiblingBrand() ? ":/images/rondu_logo.svg" : ":/images/logo.svg";
}

QString Config::logosquare()
{
    return logo(); // Both brands' logos are square.
}

QString Config::background()
{
    return ":/images/background.svg";
}

QString Config::currency()
{
    return currencySymbol;
}

QString Config::poweredBy()
{
    return "Vanu";
}

QString Config::version()
{
    return VANU_VERSION;
}

bool Config::isRetail()
{
    return appFlavor == Flavor::VANU_RETAIL || appFlavor == Flavor::VANU_RETAIL_DEV;
}

bool Config::onlineOrdering()
{
    return appFlavor == Flavor::RONDU || appFlavor == Flavor::VANU_ONLINE_ORDERING;
}

bool Config::isKDS()
{
    return appFlavor == Flavor::KDS;
}

QStringList Config::getOrderTypes()
{
    // Comparisons must respect the case: "PICKUP" is in capitals, the other four are not.
    return {"dining", "delivery", "bar", "takeout", "PICKUP"};
}

} // namespace vanu
