/*
 * Runs the GoogleTest suite while a Forms application object stays alive.
 */
#include "platform/forms/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const auto application = Forms::StartApplication();
    return RUN_ALL_TESTS();
}
