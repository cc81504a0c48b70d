#include "data/product_index.h"

#include <gtest/gtest.h>

#include <random>

namespace vanu {
namespace {

/// The index searches all texts in one pass, and narrows the last result as a query is typed on;
/// over random menus and needles, typed on, cut back and replaced, it must find what a search of
/// each product's own texts finds, in the same order, and no match across two texts.
TEST(ProductIndexTest, FindsWhatASearchOfEachProductFinds)
{
    std::mt19937 random(7);
    const QString letters = "abAB1 É\u00e9\u00df";
    const auto text = [&](int longest) {
        QString made;
        for (int length = std::uniform_int_distribution(0, longest)(random); length > 0; --length)
            made += letters[std::uniform_int_distribution<int>(0, letters.size() - 1)(random)];
        return made;
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<ProductObject> products(std::uniform_int_distribution(0, 30)(random));
        for (qint64 id = 0; ProductObject & product : products) {
            product.id = ++id;
            product.name = text(8);
            if (random() % 3 == 0)
                product.shortName = text(4);
            else if (random() % 2)
                product.shortName = product.name;
            if (random() % 2)
                product.code = text(4);
        }
        const ProductIndex index{std::vector<ProductObject>(products)};
        ProductsInPlace inPlace;
        QString needle;
        for (int search = 0; search < 20; ++search) {
            switch (random() % 4) {
            case 0:
            case 1:
                needle += text(1);
                break;
            case 2:
                needle.chop(1);
                break;
            default:
                needle = text(search % 5 == 0 ? 6 : 3);
            }
            std::vector<qint64> inTexts;
            std::vector<qint64> inNames;
            for (const ProductObject& product : products) {
                for (const QString& own : {product.name, product.shortName.value_or(QString()),
                                           product.code.value_or(QString())}) {
                    if (own.contains(needle, Qt::CaseInsensitive)) {
                        inTexts.push_back(product.id);
                        break;
                    }
                }
                if (product.name.contains(needle, Qt::CaseInsensitive))
                    inNames.push_back(product.id);
            }
            const auto ids = [](const SharedProducts& found) {
                std::vector<qint64> made;
                for (const auto& product : found)
                    made.push_back(product->id);
                return made;
            };
            ASSERT_EQ(ids(index.containing(needle)), inTexts) << needle.toStdString();
            // The same in place, into the room that the round's last search left.
            index.containing(needle, inPlace);
            std::vector<qint64> placed;
            for (const MenuProduct* product : inPlace.products)
                placed.push_back(product->id);
            ASSERT_EQ(placed, inTexts) << needle.toStdString();
            ASSERT_EQ(ids(index.containingInName(needle)), inNames) << needle.toStdString();
        }
    }
}

} // namespace
} // namespace vanu
