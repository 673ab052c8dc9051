// The main of the tests that draw without widgets: a QGuiApplication on the
// offscreen platform (fonts and images need one), the C locale and test
// settings, so no test depends on the screen or touches the user's settings.

#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
