#include "ui/qt/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Off screen unless the run names a platform: a run on a real X display reads what the screen
    // shows at another scale, which the off-screen platform does not keep.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
