#include "platform/FileIo.h"
#include "platform/Form.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program: a write past the size limit is an error, not the end.
    IgnoreFileSizeSignal();
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    PreparaApplicazione();
    return RUN_ALL_TESTS();
}
