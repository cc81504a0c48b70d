// Library headers that nearly every test needs.

#include "../tests/support/qt_printers.h"
#include "widgets_pch.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
