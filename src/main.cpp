#include "runui.h"

int main(int argc, char* argv[])
{
    return run_ui(argc, argv);
}
