/*
 * Entry point; it returns 0 without doing anything else.
 */
#include "Globals.h"

int main(int argc, char** argv)
{
    return 0;
}
