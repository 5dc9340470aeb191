// SPDX-License-Identifier: GPL-3.0-or-later
#include "runningmark.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

void app::holdRunningMark()
{
#ifdef _WIN32
    // The handle is never closed: the system lets go of the mutex when the process ends,
    // however it ends. A second copy of the game opens the same mutex, which does no harm.
    ::CreateMutexW(nullptr, FALSE, L"Local\\Tivelmar.Running");
#endif
}
