// The window tests run inside the simulator's own application object.
#include <gtest/gtest.h>

#include "host/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    MarvixApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
