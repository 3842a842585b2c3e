/*
 * Keeps main's arguments as given; the standard streams need no change here.
 */
#include "platform/system/ProgramArguments.h"

namespace platform::system {

ProgramArguments::ProgramArguments(int argc, char** argv) : texts_(argv, argv + argc) { Point(); }

void UseBinaryStandardStreams() {}

void RestoreStandardStreams() {}

}  // namespace platform::system
