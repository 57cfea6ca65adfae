// Stands in for SNESKey (DOS): records how it was started and ends.
#include "StandinLog.h"

int main(int argc, char* argv[]) {
    LogStart("sneskey", argc, argv);
    return 0;
}
