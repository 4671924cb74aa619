/*
 * Entry point: the whole run and its exit status come from runProgram.
 */
#include "app/program.h"

int main(int argc, char *argv[])
{
    return tarvel::app::runProgram(argc, argv);
}
