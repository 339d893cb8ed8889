// The program takes no options and reads no arguments.
#include "main/startup.hpp"

int main() { tallowmere::start_shell(); }
