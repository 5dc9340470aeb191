// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// On Windows, holds the session's named mutex "Local\Tivelmar.Running" until the program ends:
// the installer and the uninstaller look for it and leave a running game's files alone, since
// Windows keeps a running program's file from being replaced or deleted. Elsewhere it does
// nothing.
void holdRunningMark();

}
