/*
 * Runs the test program in one of two modes: given --list-for-ctest and a file name it writes a
 * CTest script and ends, otherwise it runs the tests under an offscreen Qt application.
 */
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <fstream>

namespace {

/// Writes the CMake script that registers every test under the label of its folder.
bool listForCTest(const std::string& program, const char* file)
{
    std::ofstream script(file);
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < tests.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *tests.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
            const std::string name = std::string(suite.name()) + '.' + test.name();
            // The joined name is searched, so the prefix on a suite leaves out its tests as well.
            if (name.find("DISABLED_") != std::string::npos)
                continue;
            // The label is the last folder of the source path: a test in tests/links gets the
            // label links.
            script << "add_test(" << name << " \"" << program << "\" --gtest_filter=" << name
                   << ")\nset_tests_properties(" << name << " PROPERTIES LABELS "
                   << QFileInfo(test.file()).dir().dirName().toStdString() << ")\n";
        }
    }
    return script.good();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // InitGoogleMock has already taken its own flags out of argv, so argc counts what is left.
    if (argc == 3 && std::string_view(argv[1]) == "--list-for-ctest")
        return listForCTest(QFileInfo(argv[0]).absoluteFilePath().toStdString(), argv[2]) ? 0 : 1;

    const QTemporaryDir runtimeFolder;
    // These must be set before the application is built, since Qt picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("TZ", "Pacific/Auckland");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
