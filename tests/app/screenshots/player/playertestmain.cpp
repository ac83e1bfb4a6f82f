// The player's tests run the program's own start-up, which creates the Qt
// application object: this main gives the process its private folders and
// runs the tests without making one.
#include "testenvironment.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    orv::test::prepare_process_environment();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    orv::test::cleanup_process_environment();
    return result;
}
