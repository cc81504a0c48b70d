/*
 * Turns prepared order lines into printer rows in four forms. `grouped` and `listed` sort and set
 * headings, `priced` keeps the ticket's order and `single` prints one line. Each form sends a line
 * to `row` for its main row and then to `details` for the size, note, combo and modifiers below
 * it. The two text sizes are fixed at construction from the printer's settings. `single` does not
 * ask `isPrinted`, so its caller has to.
 */
#include "services/printing/kitchen_lines.h"

#include "base/money.h"
#include "base/sorting.h"
#include "base/text_form.h"
#include "services/printing/print_prefs.h"
#include "services/printing/printer_commands.h"

#include <utility>

namespace vanu {
namespace {

using escpos::Align;

QString productName(const OrderModel& line)
{
    // The dereference below relies on `hasText` having ruled out a product without a short name.
    const bool shortened =
        Pref::get(prefs::shortNameInKitchenPrint) && hasText(line.menu.shortName);
    return shortened ? *line.menu.shortName : line.menu.name;
}

QString showMod(const ModifierModel& modifier)
{
    // A single modifier shows no count, while a quantity of 2 adds " x 2" behind its name.
    return modifier.quantity >= 2 ? " x " + QString::number(modifier.quantity) : QString();
}

// The id breaks ties between categories at the same position, so that their lines do not mix: with
// position 2 and ids 7 and 9, all of (2, 7) comes before (2, 9). A line without a category ranks
// as (0, 0).
std::pair<qint64, qint64> categoryRank(const PreparedLine& line)
{
    if (!line.category)
        return {};
    return {line.category->position.value_or(0), line.category->id};
}

// Null stands for "no line before this one" and gives the same result as a line without a
// category.
std::optional<QString> categoryName(const PreparedLine* line)
{
    return line && line->category ? std::optional(line->category->catName) : std::nullopt;
}

std::optional<QString> subCategoryName(const PreparedLine* line)
{
    return line && line->subCategory ? std::optional(line->subCategory->subName) : std::nullopt;
}

} // namespace

escpos::Size itemSize(const PrinterObject& printer)
{
    return kotSize(printer.itemHeight, printer.itemWidth);
}

escpos::Size subItemSize(const PrinterObject& printer)
{
    return kotSize(printer.subItemHeight, printer.subItemWidth);
}

QString Utils::printFormat(const QString& text)
{
    const QString format = Pref::get(prefs::printLetterFormat);
    return format == "ALL_CAPS" ? text.toUpper() : format == "CAMEL_CASE" ? camelCase(text) : text;
}

bool KitchenLines::isPrinted(const OrderModel& line)
{
    return !line.isVoid() || Pref::get(prefs::printVoidOrder);
}

void KitchenLines::grouped(std::vector<PreparedLine> lines) const
{
    // False sorts before true, so the first half of the key puts lines without a category last.
    // Their rank of (0, 0) alone would place them ahead of a category at position 1.
    lines = sortedBy(std::move(lines), [](const PreparedLine& line) {
        return std::pair(!line.category, categoryRank(line));
    });
    std::optional<qint64> group;
    for (const PreparedLine& line : lines) {
        // The exchange stores the new id and returns the old one, so a heading appears only when
        // the category changes. This works because the sort has brought each category's lines
        // together.
        if (line.category && std::exchange(group, line.category->id) != line.category->id)
            categoryHeading(*line.category);
        if (!isPrinted(line))
            continue;
        // The size is joined to the name here, which is why `details` is told to leave it out.
        row(line, {line.quantityText() + '-',
                   Utils::printFormat(productName(line) + ' ' + line.size.value_or(""))});
        details(line, {.size = false, .gap = Pref::get(prefs::gapAfterProduct)});
    }
}

void KitchenLines::listed(std::vector<PreparedLine> lines) const
{
    if (Pref::get(prefs::kitchenPrintInCategoryOrder)) {
        lines = sortedBy(std::move(lines), [](const PreparedLine& line) {
            return std::pair(categoryRank(line), line.subCategory ? line.subCategory->position : 0);
        });
    }
    ComboBracket combos;
    const PreparedLine* previous = nullptr;
    for (const PreparedLine& line : lines) {
        // `previous` points into `lines`, which must not change during the loop. The exchange
        // hands over the line before and is null for the first.
        if (Pref::get(prefs::subCategoryPrint))
            subCategoryHeading(line, std::exchange(previous, &line));
        if (!isPrinted(line))
            continue;
        // Hidden lines have been skipped by now, so they neither open nor close a combo. When one
        // combo follows another, the step does both, and the rule has to come before the new name.
        const ComboBracket::Step combo = combos.moveTo(line);
        if (combo.closes)
            printRule(m_printout);
        if (combo.opens)
            m_printout.text('*' + line.comboName, {.bold = true, .size = m_item});
        row(line, {line.quantityText(), Utils::printFormat(productName(line))});
        details(line, {.gap = Pref::get(prefs::gapAfterProduct)});
    }
}

void KitchenLines::priced(const std::vector<PreparedLine>& lines) const
{
    for (const PreparedLine& line : lines) {
        if (!isPrinted(line))
            continue;
        // An amount width of 3 leaves the name 7 of the twelve columns.
        row(line, {line.quantityText() + " - ", Utils::printFormat(productName(line)).trimmed(),
                   moneyText(line.get()), 3});
        details(line, {.comboName = true, .modifierPrices = true});
    }
}

void KitchenLines::single(const PreparedLine& line, bool withAmount) const
{
    row(line, {line.quantityText() + " - ", Utils::printFormat(productName(line)).trimmed(),
               withAmount ? amountText(line.get()) : QString()});
    details(line, {.comboName = true});
}

void KitchenLines::categoryHeading(const CategoryObject& category) const
{
    const Align align = Pref::get(prefs::centreCategoryName) ? Align::Centre : Align::Left;
    m_printout.text(category.catName, {.align = align, .size = m_item});
    // Only the first character of the setting is used, and an empty setting falls back to a dash,
    // since `front` needs a character to return.
    const QString character = Pref::get(prefs::categoryRuleCharacter);
    printRule(m_printout, character.isEmpty() ? u'-' : character.front());
}

void KitchenLines::subCategoryHeading(const PreparedLine& line, const PreparedLine* previous) const
{
    // A change of subcategory within a category prints both names. If only the category changes,
    // for example between two lines that have no subcategory, the heading carries the category's
    // name alone.
    const bool sameSubCategory = subCategoryName(&line) == subCategoryName(previous);
    if (line.category && categoryName(&line) == categoryName(previous) && sameSubCategory)
        return;
    const QString subName = sameSubCategory ? QString() : subCategoryName(&line).value_or("");
    m_printout.rule();
    m_printout.text(categoryName(&line).value_or("") + ' ' + subName,
                    {.bold = true, .size = m_item});
    m_printout.rule();
}

void KitchenLines::row(const PreparedLine& line, const Row& row) const
{
    // The widths add up to 12 whatever the amount takes: 2 + 9 + 1 by default, 2 + 7 + 3 with
    // prices. A void line is marked by its name in reverse print.
    m_printout.row({{2, row.quantity, {.size = m_item}},
                    {10 - row.amountWidth, row.name, {.reverse = line.isVoid(), .size = m_item}},
                    {row.amountWidth, row.amount, {.align = Align::Right, .size = m_item}}});
}

void KitchenLines::details(const PreparedLine& line, Details shown) const
{
    // The empty columns of 2 on both sides put the size under the name, which also starts after 2.
    if (shown.size && hasText(line.size))
        m_printout.row({{2}, {8, line.size->trimmed(), {.size = m_subItem}}, {2}});
    if (hasText(line.kitchenNote))
        subItem(utils::filterString(*line.kitchenNote));
    if (shown.comboName && line.isInCombo())
        subItem(line.comboName);
    for (const ModifierModel& modifier : line.modifiers) {
        const QString price = shown.modifierPrices ? "  " + moneyText(modifier.price) : QString();
        subItem(modifier.name + showMod(modifier) + price);
    }
    if (shown.gap)
        m_printout.emptyLines(1);
}

void KitchenLines::subItem(const QString& text) const
{
    m_printout.text("     -> " + text, {.size = m_subItem});
}

} // namespace vanu
