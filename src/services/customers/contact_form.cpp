/*
 * Tests a typed text as a whole against one pattern for each kind of contact; the patterns are
 * built on first use and kept for later calls.
 */
#include "services/customers/contact_form.h"

#include <QRegularExpression>

namespace vanu {

bool isEmailAddress(const QString& text)
{
    static const QString word = R"([^<>()\[\]\\.,;:\s@"]+)";
    // Dots stand only between words, so "a.b" passes while "a..b" and ".a" do not.
    static const QString local = word + R"((\.)" + word + R"()*|"[^\r\n]+")";
    static const QString domain =
        R"(\[([0-9]{1,3}\.){3}[0-9]{1,3}\]|([a-zA-Z0-9-]+\.)+[a-zA-Z]{2,})";
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern('(' + local + ")@(" + domain + ')'),
        QRegularExpression::UseUnicodePropertiesOption);
    return form.match(text).hasMatch();
}

bool isPhoneNumber(const QString& text)
{
    // Separators come before a digit, so "+64 (9) 123-4567" counts as ten digits.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"([ (]*\+?([ ()./-]*[0-9]){6,15}[ )]*)"));
    return form.match(text).hasMatch();
}

} // namespace vanu
