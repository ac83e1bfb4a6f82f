// GoogleTest main for every C++ test program: private folders first, then the
// Qt application object, then the tests.
#include "testenvironment.h"

#include <QGuiApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    orv::test::prepare_process_environment();
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        ::testing::InitGoogleMock(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    orv::test::cleanup_process_environment();
    return result;
}
