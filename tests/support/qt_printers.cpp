/*
 * Writes a string in quotes as it is and leaves the escaping of byte arrays to GoogleTest's own
 * string printer.
 */
#include "support/qt_printers.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

QT_END_NAMESPACE
