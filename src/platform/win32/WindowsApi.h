#pragma once

// The Windows API for the backend's own files, without the min and max macros that would clash
// with the standard library; the UTF-16 ("W") functions are named explicitly everywhere.
//
// The form library's names that the Windows API also defines as macros (VK_*, MB_*, ID*) are
// declared before the macros exist, with the same values, so that either spelling reads the same
// afterwards.
#include "platform/forms/MessageBox.h"
#include "platform/forms/Types.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
