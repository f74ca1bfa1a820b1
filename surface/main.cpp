/*
 * Runs Utility::Main inside the forms layer and returns its result.
 */
#include "platform/forms/application.h"
#include "surface/startup.h"

int main()
{
    return Forms::Run(Utility::Main);
}
